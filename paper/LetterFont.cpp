#include "LetterFont.h"

#include "PaperError.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb-subset.h>

#include <memory>
#include <string>
#include <vector>

namespace paper {

namespace {

const QString kLetterFamily = QStringLiteral("Dedar Letter Serif");

const QString kServingFamily = QStringLiteral("Noto Serif CJK SC");

QString& installedFamily()
{
    static QString family = kServingFamily;
    return family;
}

template <typename T, void (*destroy)(T*)> struct HbDeleter {
    void operator()(T* object) const { destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, HbDeleter<hb_face_t, hb_face_destroy>>;
using SubsetInput =
    std::unique_ptr<hb_subset_input_t, HbDeleter<hb_subset_input_t, hb_subset_input_destroy>>;

// The file of the installed family's regular face, through fontconfig.
std::string installedFontFile(const std::string& family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT,
                                        FcTypeInteger, FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger,
                                        FC_SLANT_ROMAN, static_cast<char*>(nullptr));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, static_cast<char*>(nullptr));
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    std::string file;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && file.empty(); ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return file;
}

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

bool isFamily(hb_face_t* face, const std::u16string& family)
{
    return nameOf(face, HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY) == family ||
           nameOf(face, HB_OT_NAME_ID_FONT_FAMILY) == family;
}

// The face of `family`: the Noto CJK file is a collection of the
// Japanese, Korean and Chinese faces, so it is picked by its name.
Face openFace(const QString& family)
{
    const std::string file = installedFontFile(family.toStdString());
    if (file.empty())
        return nullptr;
    const Blob blob(hb_blob_create_from_file_or_fail(file.c_str()));
    if (!blob)
        return nullptr;
    const unsigned int count = hb_face_count(blob.get());
    for (unsigned int index = 0; index < count; ++index) {
        Face candidate(hb_face_create(blob.get(), index));
        if (isFamily(candidate.get(), family.toStdU16String()))
            return candidate;
    }
    return nullptr;
}

// The installed family's face, opened once for each family asked for;
// the file is mapped, not read.
hb_face_t* installedFace()
{
    static QString openedFamily;
    static Face face;
    if (!face || openedFamily != installedFamily()) {
        face = openFace(installedFamily());
        openedFamily = installedFamily();
    }
    return face.get();
}

void appendBigEndian(std::string& bytes, uint16_t value)
{
    bytes.push_back(static_cast<char>(value >> 8));
    bytes.push_back(static_cast<char>(value & 0xff));
}

// A name table of our own family; the copyright and licence records come
// from the installed face, as its licence asks.
std::string ownNameTable(hb_face_t* installed)
{
    const std::u16string family = kLetterFamily.toStdU16String();
    const std::vector<std::pair<uint16_t, std::u16string>> records = {
        {HB_OT_NAME_ID_COPYRIGHT, nameOf(installed, HB_OT_NAME_ID_COPYRIGHT)},
        {HB_OT_NAME_ID_FONT_FAMILY, family},
        {HB_OT_NAME_ID_FONT_SUBFAMILY, u"Regular"},
        {HB_OT_NAME_ID_UNIQUE_ID, family + u" Regular"},
        {HB_OT_NAME_ID_FULL_NAME, family},
        {HB_OT_NAME_ID_POSTSCRIPT_NAME, u"DedarLetterSerif-Regular"},
        {HB_OT_NAME_ID_LICENSE, nameOf(installed, HB_OT_NAME_ID_LICENSE)},
        {HB_OT_NAME_ID_LICENSE_URL, nameOf(installed, HB_OT_NAME_ID_LICENSE_URL)},
    };
    std::string header;
    std::string strings;
    appendBigEndian(header, 0); // format
    appendBigEndian(header, static_cast<uint16_t>(records.size()));
    appendBigEndian(header, static_cast<uint16_t>(6 + 12 * records.size()));
    for (const auto& [id, text] : records) {
        appendBigEndian(header, 3);      // Windows
        appendBigEndian(header, 1);      // Unicode BMP
        appendBigEndian(header, 0x0409); // English
        appendBigEndian(header, id);
        appendBigEndian(header, static_cast<uint16_t>(text.size() * 2));
        appendBigEndian(header, static_cast<uint16_t>(strings.size()));
        for (char16_t unit : text)
            appendBigEndian(strings, static_cast<uint16_t>(unit));
    }
    return header + strings;
}

// The installed face cut to `text`'s characters, under our family name.
QByteArray letterCut(hb_face_t* installed, const QString& text)
{
    const SubsetInput input(hb_subset_input_create_or_fail());
    if (!input)
        return {};
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (char32_t character : text.toUcs4())
        hb_set_add(unicodes, character);
    // Without a language, 'locl' swaps the digits for forms that no
    // character maps to, which a PDF reader then cannot copy. The SC face
    // maps every character to its Simplified Chinese form already.
    hb_set_del(hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG),
               HB_TAG('l', 'o', 'c', 'l'));
    const Face built(hb_subset_or_fail(installed, input.get()));
    if (!built)
        return {};
    // The subsetter's face lists no tables until it is read back as a font.
    const Blob cutBytes(hb_face_reference_blob(built.get()));
    const Face cut(hb_face_create(cutBytes.get(), 0));

    const std::string name = ownNameTable(installed);
    const Face font(hb_face_builder_create());
    hb_tag_t tags[64];
    unsigned int count = 64;
    hb_face_get_table_tags(cut.get(), 0, &count, tags);
    for (unsigned int i = 0; i < count; ++i) {
        if (tags[i] == HB_TAG('n', 'a', 'm', 'e'))
            continue;
        const Blob table(hb_face_reference_table(cut.get(), tags[i]));
        hb_face_builder_add_table(font.get(), tags[i], table.get());
    }
    const Blob nameTable(hb_blob_create(name.data(), static_cast<unsigned int>(name.size()),
                                        HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    hb_face_builder_add_table(font.get(), HB_TAG('n', 'a', 'm', 'e'), nameTable.get());
    const Blob bytes(hb_face_reference_blob(font.get()));
    unsigned int length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    return QByteArray(data, static_cast<qsizetype>(length));
}

} // namespace

QString letterFontFamily(const QString& text)
{
    static int registered = -1;
    hb_face_t* installed = installedFace();
    if (installed == nullptr)
        throw PaperError(QStringLiteral("Font not installed: %1, the face letters are printed in")
                             .arg(installedFamily()));
    const QByteArray cut = letterCut(installed, text);
    if (registered >= 0)
        QFontDatabase::removeApplicationFont(registered);
    registered = cut.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(cut);
    if (registered < 0 ||
        !QFontDatabase::applicationFontFamilies(registered).contains(kLetterFamily))
        throw PaperError(
            QStringLiteral("Cannot cut the letter's face from %1").arg(installedFamily()));
    return kLetterFamily;
}

void setInstalledLetterFamily(const QString& family)
{
    installedFamily() = family.isEmpty() ? kServingFamily : family;
}

} // namespace paper
