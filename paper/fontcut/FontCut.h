#pragma once

#include "paper/fontcut/InstalledFace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_face_t;

// Cuts an installed face down to a set of characters with HarfBuzz's
// subsetter, under a family of the cut's own, so that the cut never passes
// for the face it comes from. The cut keeps the face's copyright and
// licence records, as its licence asks.
namespace fontcut {

// The names a cut goes by instead of the installed face's. The outlines
// keep the family, full and PostScript names too, in printable ASCII only:
// a cut under other names fails.
struct CutNames {
    std::u16string family;
    std::u16string style;
    std::u16string uniqueId;
    std::u16string fullName;
    std::u16string postScriptName;
};

// What a cut keeps beyond the glyphs of its characters.
struct CutOptions {
    // Every layout feature of the face; otherwise only those the subsetter
    // keeps by default, the ones text is shaped with.
    bool everyLayoutFeature = false;
    // Layout features left out, as four-letter tags ("locl").
    std::vector<std::string> droppedFeatures;
    // The outline of the glyph drawn for a character the cut lacks.
    bool notdefOutline = false;
    // Characters the cut's character map points at the glyph they take in
    // a column (topToBottomGlyph) instead of their own: a cut for columns,
    // whose vertical forms a PDF reader still gives back as the characters.
    std::u32string topToBottom;
    // Characters whose glyphs the cut keeps but its character map leaves
    // out: one that shares its glyph with another is drawn from a second
    // cut, as a PDF reader gives a glyph back as one character only.
    std::u32string unmapped;
};

// An installed face opened for cutting; its file is mapped, not read.
class FaceCutter {
public:
    // Opens nothing when the file cannot be read or has no such face.
    explicit FaceCutter(const InstalledFace& face);

    bool isOpen() const { return face_ != nullptr; }

    // The face cut down to the glyphs of `characters` (and those its kept
    // layout features reach from them): the bytes of an OpenType font, the
    // same for the same arguments, or none when the cut fails.
    std::string cut(const std::u32string& characters, const CutNames& names,
                    const CutOptions& options = {}) const;

    // The glyph each of `characters` takes in a column of the installed
    // face (topToBottomGlyph), in order.
    std::vector<uint32_t> topToBottomGlyphs(const std::u32string& characters) const;

private:
    std::shared_ptr<hb_face_t> face_;
};

} // namespace fontcut
