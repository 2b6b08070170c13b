// Makes the program's own window fonts in two steps, so that the build cuts
// them again only when the set of characters changes, not whenever a
// source file does:
//
//   font-cut --characters FILE SOURCE...  writes the characters of the
//       UTF-8 sources into FILE, leaving it untouched when it already
//       holds exactly those;
//   font-cut FOLDER FILE  cuts the four faces into FOLDER, holding the
//       characters in FILE; the same bytes on every run.
//
// The windows are full of Chinese text in up to four faces. Drawn from the
// full Noto CJK collections (20 MB and more each), every character touches
// pages of a huge file and the program starts slowly and heavy; drawn from
// cuts holding just the characters of its own texts, it does not.
#include "OwnCuts.h"
#include "ReplacedFile.h"
#include "TextCharacters.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    try {
        if (argc >= 3 && std::strcmp(argv[1], "--characters") == 0) {
            const std::vector<std::filesystem::path> sources(argv + 3, argv + argc);
            font_cut::writeCharacters(argv[2], font_cut::textCharacters(sources));
            return 0;
        }
        if (argc == 3 && argv[1][0] != '-') {
            font_cut::cutOwnFonts(argv[1],
                                  font_cut::fromUtf8(font_cut::readFile(argv[2]), argv[2]));
            return 0;
        }
        std::cerr << "usage: font-cut --characters FILE SOURCE... | font-cut FOLDER FILE\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "font-cut: " << error.what() << '\n';
        return 1;
    }
}
