#include "OwnCuts.h"

#include "ReplacedFile.h"

#include "paper/fontcut/FontCut.h"

#include <stdexcept>

namespace font_cut {

namespace {

struct OwnCut {
    const char* installedFamily;
    const char* style; // the installed face's, and the cut's
    std::u16string family;
    const char* file;
};

const OwnCut kOwnCuts[] = {
    {"Noto Sans CJK SC", "Regular", u"Dedar UI Sans", "dedar-ui-sans.otf"},
    {"Noto Sans CJK SC", "Bold", u"Dedar UI Sans", "dedar-ui-sans-bold.otf"},
    {"Noto Serif CJK SC", "Regular", u"Dedar UI Serif", "dedar-ui-serif.otf"},
    {"Noto Serif CJK SC", "Bold", u"Dedar UI Serif", "dedar-ui-serif-bold.otf"},
};

std::u16string withoutSpaces(std::u16string text)
{
    std::erase(text, u' ');
    return text;
}

// "Dedar UI Sans" and "DedarUISans" for the regular face, "Dedar UI Sans
// Bold" and "DedarUISans-Bold" for the bold one.
fontcut::CutNames namesOf(const OwnCut& cut)
{
    const std::u16string style(cut.style, cut.style + std::char_traits<char>::length(cut.style));
    const bool regular = style == u"Regular";
    const std::u16string full = regular ? cut.family : cut.family + u" " + style;
    const std::u16string postScript =
        regular ? withoutSpaces(cut.family) : withoutSpaces(cut.family) + u"-" + style;
    return {cut.family, style, postScript + u";dedar subset", full, postScript};
}

} // namespace

void cutOwnFonts(const std::filesystem::path& folder, const std::u32string& characters)
{
    // The whole face as it draws: every layout feature, and the glyph
    // shown for a character the cut lacks.
    fontcut::CutOptions options;
    options.everyLayoutFeature = true;
    options.notdefOutline = true;
    for (const OwnCut& cut : kOwnCuts) {
        const std::string face = std::string(cut.installedFamily) + " " + cut.style;
        const auto installed = fontcut::findInstalledFace(cut.installedFamily, cut.style);
        if (!installed)
            throw std::runtime_error(face + " is not installed; install fonts-noto-cjk");
        const std::string bytes =
            fontcut::FaceCutter(*installed).cut(characters, namesOf(cut), options);
        if (bytes.empty())
            throw std::runtime_error("cannot cut " + face + " (" + installed->file + ")");
        replaceFile(folder / cut.file, bytes);
    }
}

} // namespace font_cut
