// The program's own font cuts, as compiled in: each holds exactly the
// characters the build collected from the windows' texts, draws each of
// them exactly as the installed Noto face it was cut from, and goes by
// names of its own with that face's copyright and licence.
#include <QFile>
#include <QFont>
#include <QImage>
#include <QRawFont>

#include <gtest/gtest.h>

#include <hb-ot.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

// One compiled-in font cut: its resource path, the installed family and weight it is compared
// with, and the four name records it must carry.
struct OwnCut {
    const char* resource;
    QString installedFamily;
    bool bold;
    // The names it goes by: family, style, full name, PostScript name.
    std::string family;
    std::string style;
    std::string fullName;
    std::string postScriptName;
};

// The four cuts are regular and bold of a sans and of a serif face, each checked against the
// installed face of the same weight.
const OwnCut kOwnCuts[] = {
    {":/fonts/dedar-ui-sans.otf", QStringLiteral("Noto Sans CJK SC"), false, "Dedar UI Sans",
     "Regular", "Dedar UI Sans", "DedarUISans"},
    {":/fonts/dedar-ui-sans-bold.otf", QStringLiteral("Noto Sans CJK SC"), true, "Dedar UI Sans",
     "Bold", "Dedar UI Sans Bold", "DedarUISans-Bold"},
    {":/fonts/dedar-ui-serif.otf", QStringLiteral("Noto Serif CJK SC"), false, "Dedar UI Serif",
     "Regular", "Dedar UI Serif", "DedarUISerif"},
    {":/fonts/dedar-ui-serif-bold.otf", QStringLiteral("Noto Serif CJK SC"), true, "Dedar UI Serif",
     "Bold", "Dedar UI Serif Bold", "DedarUISerif-Bold"},
};

// How the windows' texts are drawn.
constexpr int kPixelSize = 13;
// Both faces use the same pixel size and antialiasing, so their alpha maps can be compared pixel
// for pixel.
constexpr QRawFont::AntialiasingType kAntialiasing = QRawFont::PixelAntialiasing;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A failed open is reported but does not stop the test. readAll then gives an empty array, and
    // the later checks fail on it.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The characters of the windows' texts, as the build collected them.
QList<uint> textCharacters()
{
    // DEDAR_FONT_CHARACTERS is a path defined at build time. toUcs4 gives one code point per
    // character, so characters outside the BMP are not split into surrogate halves.
    return QString::fromUtf8(fileBytes(QStringLiteral(DEDAR_FONT_CHARACTERS))).toUcs4();
}

QRawFont installedFace(const OwnCut& cut)
{
    QFont font(cut.installedFamily);
    font.setPixelSize(kPixelSize);
    font.setBold(cut.bold);
    // With font merging off, Qt cannot fill in a character from another family. A character the
    // face lacks then maps to glyph 0 instead of being drawn by a fallback font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

QString shown(uint character)
{
    // A single code point becomes a QString, so it can be looked up in a font or added to a
    // failure message.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
}

struct HbFaceDeleter {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
using HbFace = std::unique_ptr<hb_face_t, HbFaceDeleter>;

// HarfBuzz's reading of a whole font file; `bytes` must outlive it.
HbFace fontFace(const QByteArray& bytes)
{
    // The blob reads the bytes in place, which is why they must outlive the face. Destroying the
    // blob here drops only this function's reference; the face keeps its own.
    hb_blob_t* blob = hb_blob_create(bytes.constData(), static_cast<unsigned int>(bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    HbFace face(hb_face_create(blob, 0));
    hb_blob_destroy(blob);
    return face;
}

// A face of just `nameTable`, to read its records.
HbFace nameFace(const QByteArray& nameTable)
{
    hb_blob_t* blob =
        hb_blob_create(nameTable.constData(), static_cast<unsigned int>(nameTable.size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    // A builder face holds tables added to it but answers no name lookups itself.
    const HbFace builder(hb_face_builder_create());
    hb_face_builder_add_table(builder.get(), HB_TAG('n', 'a', 'm', 'e'), blob);
    hb_blob_destroy(blob);
    // Read back as a font file: the builder itself answers no lookups.
    hb_blob_t* font = hb_face_reference_blob(builder.get());
    HbFace face(hb_face_create(font, 0));
    hb_blob_destroy(font);
    return face;
}

// Some pixel of the glyph's image is covered.
bool hasInk(const QImage& image)
{
    // Every pixel is scanned, and any alpha above zero counts as ink.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

std::string nameRecord(hb_face_t* face, hb_ot_name_id_t id)
{
    const hb_language_t english = hb_language_from_string("en", -1);
    // The first call, with no buffer, returns the record's length; the +1 leaves room for the
    // terminating null. The second call fills the buffer and sets length to the characters
    // written, and resize trims the null.
    unsigned int length = hb_ot_name_get_utf8(face, id, english, nullptr, nullptr) + 1;
    std::string text(length, '\0');
    hb_ot_name_get_utf8(face, id, english, &length, text.data());
    text.resize(length);
    return text;
}

TEST(OwnFontCuts, HoldExactlyTheCharactersOfTheWindowsTexts)
{
    const QList<uint> characters = textCharacters();
    // A set drops duplicate characters, so each one is compared once.
    const std::set<uint> wanted(characters.begin(), characters.end());
    // The build read the windows' sources, not just the common characters.
    for (char32_t c : std::u32string_view(U"情书立即生成确定A，"))
        ASSERT_TRUE(wanted.count(c)) << shown(c).toStdString();
    // For each cut, the code points HarfBuzz finds in its character map are compared with the
    // wanted set in both directions.
    for (const OwnCut& cut : kOwnCuts) {
        SCOPED_TRACE(cut.resource);
        const QByteArray bytes = fileBytes(QString::fromLatin1(cut.resource));
        const HbFace face = fontFace(bytes);
        hb_set_t* unicodes = hb_set_create();
        hb_face_collect_unicodes(face.get(), unicodes);
        std::set<uint> held;
        // hb_set_next, started from HB_SET_VALUE_INVALID, yields each member in ascending order
        // and returns false after the last one.
        for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(unicodes, &c);)
            held.insert(c);
        hb_set_destroy(unicodes);
        QString missing;
        QString extra;
        for (uint c : wanted) {
            if (!held.count(c))
                missing += shown(c);
        }
        for (uint c : held) {
            if (!wanted.count(c))
                extra += shown(c);
        }
        // Comparing the strings with the empty one puts the missing or extra characters themselves
        // in the failure message.
        EXPECT_EQ(missing.toStdString(), "");
        EXPECT_EQ(extra.toStdString(), "");
    }
}

TEST(OwnFontCuts, DrawEveryCharacterExactlyAsTheInstalledFace)
{
    const QList<uint> characters = textCharacters();
    for (const OwnCut& cut : kOwnCuts) {
        SCOPED_TRACE(cut.resource);
        const QRawFont own(fileBytes(QString::fromLatin1(cut.resource)), kPixelSize);
        const QRawFont installed = installedFace(cut);
        ASSERT_TRUE(own.isValid());
        ASSERT_EQ(installed.familyName(), cut.installedFamily);
        // The installed face must be the family and weight the cut was taken from, or the
        // comparisons below would be against the wrong face.
        ASSERT_EQ(installed.weight() >= QFont::Bold, cut.bold);
        EXPECT_EQ(own.ascent(), installed.ascent());
        EXPECT_EQ(own.descent(), installed.descent());
        EXPECT_EQ(own.leading(), installed.leading());

        QString drawnOtherwise;
        int inked = 0;
        for (uint c : characters) {
            const QString character = shown(c);
            const QList<quint32> ownGlyph = own.glyphIndexesForString(character);
            const QList<quint32> installedGlyph = installed.glyphIndexesForString(character);
            // Each character must map to exactly one glyph on both sides; otherwise the [0]
            // indexing below would be meaningless.
            ASSERT_EQ(ownGlyph.size(), 1);
            ASSERT_EQ(installedGlyph.size(), 1);
            const QImage ownImage = own.alphaMapForGlyph(ownGlyph[0], kAntialiasing);
            const QImage installedImage =
                installed.alphaMapForGlyph(installedGlyph[0], kAntialiasing);
            // Glyph 0 is the OpenType missing glyph. A character counts as drawn otherwise if
            // either side lacks it, or if the images or advances differ.
            if (ownGlyph[0] == 0 || installedGlyph[0] == 0 || ownImage != installedImage ||
                own.advancesForGlyphIndexes(ownGlyph) !=
                    installed.advancesForGlyphIndexes(installedGlyph))
                drawnOtherwise += character;
            if (hasInk(ownImage))
                ++inked;
        }
        EXPECT_EQ(drawnOtherwise.toStdString(), "");
        // Every character but the space leaves ink: the images compared
        // are real drawings.
        EXPECT_EQ(inked, characters.size() - 1);
    }
}

TEST(OwnFontCuts, GoByTheirOwnNamesWithTheInstalledFacesLicence)
{
    for (const OwnCut& cut : kOwnCuts) {
        SCOPED_TRACE(cut.resource);
        const QRawFont own(fileBytes(QString::fromLatin1(cut.resource)), kPixelSize);
        // The name table is read through a face built from that table alone.
        const HbFace names = nameFace(own.fontTable("name"));
        EXPECT_EQ(nameRecord(names.get(), HB_OT_NAME_ID_FONT_FAMILY), cut.family);
        EXPECT_EQ(nameRecord(names.get(), HB_OT_NAME_ID_FONT_SUBFAMILY), cut.style);
        EXPECT_EQ(nameRecord(names.get(), HB_OT_NAME_ID_FULL_NAME), cut.fullName);
        EXPECT_EQ(nameRecord(names.get(), HB_OT_NAME_ID_POSTSCRIPT_NAME), cut.postScriptName);
        EXPECT_EQ(own.familyName().toStdString(), cut.family);

        const HbFace installed = nameFace(installedFace(cut).fontTable("name"));
        for (hb_ot_name_id_t id :
             {HB_OT_NAME_ID_COPYRIGHT, HB_OT_NAME_ID_LICENSE, HB_OT_NAME_ID_LICENSE_URL}) {
            EXPECT_FALSE(nameRecord(installed.get(), id).empty()) << id;
            EXPECT_EQ(nameRecord(names.get(), id), nameRecord(installed.get(), id)) << id;
        }
        EXPECT_NE(nameRecord(names.get(), HB_OT_NAME_ID_LICENSE).find("Open Font License"),
                  std::string::npos);

        // The outlines carry the cut's names too, none of the installed
        // face's.
        const QByteArray outlines = own.fontTable("CFF ");
        // The CFF outline table carries its own name strings, so the cut's names are looked for
        // there as well.
        EXPECT_TRUE(outlines.contains(cut.postScriptName.c_str()));
        EXPECT_TRUE(outlines.contains(cut.fullName.c_str()));
        EXPECT_FALSE(outlines.contains("Noto Sans CJK"));
        EXPECT_FALSE(outlines.contains("Noto Serif CJK"));
    }
}

} // namespace
