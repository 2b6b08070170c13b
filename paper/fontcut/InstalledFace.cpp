#include "InstalledFace.h"

#include <fontconfig/fontconfig.h>

#include <tuple>

namespace fontcut {

std::optional<InstalledFace> findInstalledFace(const std::string& family, const std::string& style)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE,
                                        FcTypeString, style.c_str(), static_cast<char*>(nullptr));
    FcObjectSet* properties =
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_STYLE, static_cast<char*>(nullptr));
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    std::optional<InstalledFace> found;
    bool foundNamesItFirst = false;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) != FcResultMatch)
            continue;
        // The low bits number the face in its collection; the high ones a
        // named instance of a variable face.
        InstalledFace face{reinterpret_cast<const char*>(file),
                           static_cast<unsigned int>(index) & 0xffffu};
        // A face lists the style asked for among others too, as a light face
        // may call itself "Light" and "Regular": the one whose own style it
        // is comes first. Then the same face whatever order fontconfig lists
        // copies in.
        FcChar8* firstStyle = nullptr;
        const bool namesItFirst =
            FcPatternGetString(fonts->fonts[i], FC_STYLE, 0, &firstStyle) == FcResultMatch &&
            style == reinterpret_cast<const char*>(firstStyle);
        if (!found || std::tie(namesItFirst, found->file, found->index) >
                          std::tie(foundNamesItFirst, face.file, face.index)) {
            found = face;
            foundNamesItFirst = namesItFirst;
        }
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace fontcut
