// Writes, at build time, the documents that list dedar-letter's options:
// its manual pages and its bash completion. Each is a template from the
// source tree whose marker lines are replaced by what the option table
// holds.
//
// Usage: dedar-docs manual|completion TEMPLATE OUTPUT
#include "LetterCompletion.h"
#include "ManualPage.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

namespace {

using Markers = std::map<std::string, std::function<std::string()>, std::less<>>;

const Markers kManualMarkers = {
    {".\\\" dedar-docs: types", app::manual::typeEntries},
    {".\\\" dedar-docs: options", app::manual::commonOptionEntries},
    {".\\\" dedar-docs: answers", app::manual::answerOptionEntries},
};

const Markers kCompletionMarkers = {
    {"# dedar-docs: option table", app::completionTable},
};

// The template with each marker line replaced by what its writer gives.
std::string filled(std::istream& in, const Markers& markers)
{
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        if (auto marker = markers.find(line); marker != markers.end())
            text += marker->second();
        else
            text += line + '\n';
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc == 4 ? argv[1] : "";
    if (kind != "manual" && kind != "completion") {
        std::cerr << "usage: dedar-docs manual|completion TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in) {
        std::cerr << "dedar-docs: cannot read " << argv[2] << '\n';
        return 1;
    }
    std::string text = filled(in, kind == "manual" ? kManualMarkers : kCompletionMarkers);
    if (kind == "manual")
        text = app::manual::withChineseLineBreaks(text);

    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "dedar-docs: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
