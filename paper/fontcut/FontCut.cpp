#include "FontCut.h"

#include "paper/fontcut/CffNames.h"
#include "paper/fontcut/CmapTable.h"
#include "paper/fontcut/NameTable.h"
#include "paper/fontcut/TopToBottom.h"

#include <hb-ot.h>
#include <hb-subset.h>

#include <map>
#include <optional>

namespace fontcut {

namespace {

template <typename T, void (*destroy)(T*)> struct HbDeleter {
    void operator()(T* object) const { destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, HbDeleter<hb_face_t, hb_face_destroy>>;
using Font = std::unique_ptr<hb_font_t, HbDeleter<hb_font_t, hb_font_destroy>>;
using SubsetInput =
    std::unique_ptr<hb_subset_input_t, HbDeleter<hb_subset_input_t, hb_subset_input_destroy>>;

std::u16string nameOf(hb_face_t* face, hb_ot_name_id_t id)
{
    const hb_language_t english = hb_language_from_string("en", -1);
    unsigned int length = hb_ot_name_get_utf16(face, id, english, nullptr, nullptr);
    std::u16string text(length, u'\0');
    if (length > 0) {
        ++length; // room for the terminating zero
        std::vector<uint16_t> buffer(length);
        hb_ot_name_get_utf16(face, id, english, &length, buffer.data());
        text.assign(buffer.begin(), buffer.begin() + length);
    }
    return text;
}

// The cut's own names, with the installed face's copyright and licence.
std::string ownNameTable(hb_face_t* installed, const CutNames& names)
{
    return nameTable({
        {HB_OT_NAME_ID_COPYRIGHT, nameOf(installed, HB_OT_NAME_ID_COPYRIGHT)},
        {HB_OT_NAME_ID_FONT_FAMILY, names.family},
        {HB_OT_NAME_ID_FONT_SUBFAMILY, names.style},
        {HB_OT_NAME_ID_UNIQUE_ID, names.uniqueId},
        {HB_OT_NAME_ID_FULL_NAME, names.fullName},
        {HB_OT_NAME_ID_POSTSCRIPT_NAME, names.postScriptName},
        {HB_OT_NAME_ID_LICENSE, nameOf(installed, HB_OT_NAME_ID_LICENSE)},
        {HB_OT_NAME_ID_LICENSE_URL, nameOf(installed, HB_OT_NAME_ID_LICENSE_URL)},
    });
}

// The names for the outlines' own records, which hold ASCII only; nothing
// when a name has more.
std::optional<CffNames> cffNames(const CutNames& names)
{
    const auto ascii = [](const std::u16string& text) -> std::optional<std::string> {
        std::string narrow;
        for (char16_t unit : text) {
            if (unit < 0x20 || unit > 0x7e)
                return std::nullopt;
            narrow.push_back(static_cast<char>(unit));
        }
        return narrow;
    };
    const auto fontName = ascii(names.postScriptName);
    const auto fullName = ascii(names.fullName);
    const auto familyName = ascii(names.family);
    if (!fontName || !fullName || !familyName)
        return std::nullopt;
    return CffNames{*fontName, *fullName, *familyName};
}

// A blob of `bytes`, which must outlive it.
Blob blobOf(const std::string& bytes)
{
    return Blob(hb_blob_create(bytes.data(), static_cast<unsigned int>(bytes.size()),
                               HB_MEMORY_MODE_READONLY, nullptr, nullptr));
}

SubsetInput subsetInput(const std::u32string& characters, const CutOptions& options)
{
    SubsetInput input(hb_subset_input_create_or_fail());
    if (!input)
        return input;
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (char32_t character : characters)
        hb_set_add(unicodes, character);
    hb_set_t* features = hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG);
    if (options.everyLayoutFeature) {
        hb_set_clear(features);
        hb_set_invert(features);
    }
    for (const std::string& feature : options.droppedFeatures)
        hb_set_del(features, hb_tag_from_string(feature.data(), static_cast<int>(feature.size())));
    if (options.notdefOutline)
        hb_subset_input_set_flags(input.get(), hb_subset_input_get_flags(input.get()) |
                                                   HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    return input;
}

// The character map of a cut for columns: each character of `characters`
// at its glyph in `cut`, the vertical form for those of `topToBottom`,
// none for those of `unmapped`.
std::string columnCmap(hb_face_t* cut, const std::u32string& characters, const CutOptions& options)
{
    const Font font(hb_font_create(cut));
    std::map<char32_t, uint32_t> glyphs;
    for (char32_t character : characters) {
        if (options.unmapped.find(character) != std::u32string::npos)
            continue;
        hb_codepoint_t glyph = 0;
        if (options.topToBottom.find(character) != std::u32string::npos)
            glyph = topToBottomGlyph(font.get(), character);
        if (glyph == 0)
            hb_font_get_nominal_glyph(font.get(), character, &glyph);
        if (glyph != 0)
            glyphs[character] = glyph;
    }
    return cmapTable(glyphs);
}

} // namespace

FaceCutter::FaceCutter(const InstalledFace& face)
{
    const Blob blob(hb_blob_create_from_file_or_fail(face.file.c_str()));
    if (blob && face.index < hb_face_count(blob.get()))
        face_.reset(hb_face_create(blob.get(), face.index), hb_face_destroy);
}

std::string FaceCutter::cut(const std::u32string& characters, const CutNames& names,
                            const CutOptions& options) const
{
    if (!face_)
        return {};
    const SubsetInput input = subsetInput(characters, options);
    if (!input)
        return {};
    const Face built(hb_subset_or_fail(face_.get(), input.get()));
    if (!built)
        return {};
    // The subsetter's face lists no tables until it is read back as a font.
    const Blob cutBytes(hb_face_reference_blob(built.get()));
    const Face cut(hb_face_create(cutBytes.get(), 0));

    const std::string name = ownNameTable(face_.get(), names);
    const auto outlineNames = cffNames(names);
    if (!outlineNames)
        return {};
    const bool ownCmap = !options.topToBottom.empty() || !options.unmapped.empty();
    const std::string cmap = ownCmap ? columnCmap(cut.get(), characters, options) : std::string();
    std::string outlines;
    const Face font(hb_face_builder_create());
    hb_tag_t tags[64];
    unsigned int count = 64;
    hb_face_get_table_tags(cut.get(), 0, &count, tags);
    for (unsigned int i = 0; i < count; ++i) {
        if (tags[i] == HB_TAG('n', 'a', 'm', 'e') ||
            (ownCmap && tags[i] == HB_TAG('c', 'm', 'a', 'p')))
            continue;
        Blob table(hb_face_reference_table(cut.get(), tags[i]));
        if (tags[i] == HB_TAG('C', 'F', 'F', ' ')) {
            unsigned int length = 0;
            const char* data = hb_blob_get_data(table.get(), &length);
            outlines = renamedCff(std::string_view(data, length), *outlineNames);
            if (outlines.empty())
                return {};
            table = blobOf(outlines);
        }
        hb_face_builder_add_table(font.get(), tags[i], table.get());
    }
    hb_face_builder_add_table(font.get(), HB_TAG('n', 'a', 'm', 'e'), blobOf(name).get());
    if (ownCmap)
        hb_face_builder_add_table(font.get(), HB_TAG('c', 'm', 'a', 'p'), blobOf(cmap).get());
    const Blob bytes(hb_face_reference_blob(font.get()));
    unsigned int length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    return std::string(data, length);
}

std::vector<uint32_t> FaceCutter::topToBottomGlyphs(const std::u32string& characters) const
{
    std::vector<uint32_t> glyphs;
    if (!face_)
        return glyphs;
    const Font font(hb_font_create(face_.get()));
    glyphs.reserve(characters.size());
    for (char32_t character : characters)
        glyphs.push_back(topToBottomGlyph(font.get(), character));
    return glyphs;
}

} // namespace fontcut
