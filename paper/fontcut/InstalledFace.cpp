#include "InstalledFace.h"

#include <fontconfig/fontconfig.h>

#include <tuple>

namespace fontcut {

std::optional<InstalledFace> findInstalledFace(const std::string& family, const std::string& style)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE,
                                        FcTypeString, style.c_str(), static_cast<char*>(nullptr));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    std::optional<InstalledFace> found;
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
        // The same face whatever order fontconfig lists copies in.
        if (!found || std::tie(face.file, face.index) < std::tie(found->file, found->index))
            found = face;
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace fontcut
