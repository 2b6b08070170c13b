// The Windows font names of the layouts resolve to the program's own cuts of
// the Noto CJK faces, and what those lack to the installed faces.
#include "platform/Fonts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// A Windows family name used in the layouts, the program's own cut expected first among its
// substitutes, and the installed Noto face expected second.
struct WindowsFamily {
    const char* name;
    QString ownCut;
    QString installed;
};

// The serif Windows name maps to the serif faces and the sans name to the sans faces.
const WindowsFamily kWindowsFamilies[] = {
    {"新宋体", QStringLiteral("Dedar UI Serif"), QStringLiteral("Noto Serif CJK SC")},
    {"MS Sans Serif", QStringLiteral("Dedar UI Sans"), QStringLiteral("Noto Sans CJK SC")}};

// Qt keeps substitutes, and names the families drawn from, in lower case.
std::string folded(const QString& family)
{
    // Compared only after lowering case, since case is all that may differ between the names Qt
    // reports.
    return family.toLower().toStdString();
}

// The family `character` is drawn from in `font`.
QString drawnFrom(const QFont& font, const QString& character)
{
    // A single laid-out line is enough to get glyph runs. Exactly one run means the character came
    // from one face. Anything else gives an empty string, which matches no family, so the caller's
    // comparison fails.
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.front().rawFont().familyName() : QString();
}

TEST(Fonts, WindowsFamiliesResolveToTheProgramsOwnCutsThenInstalledCjkFonts)
{
    platform::installFontSubstitutions();
    // The count check on substitutes below is what shows the second call added no duplicate.
    platform::installFontSubstitutions(); // a second call registers nothing twice
    EXPECT_EQ(platform::ownFontFamilies(),
              QStringList({QStringLiteral("Dedar UI Sans"), QStringLiteral("Dedar UI Serif")}));
    // The second substitute must be an installed face, so the test cannot hold without a
    // Simplified Chinese font installed.
    const QStringList cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    ASSERT_FALSE(cjk.isEmpty()) << "no Chinese font installed";
    for (const WindowsFamily& family : kWindowsFamilies) {
        SCOPED_TRACE(family.name);
        const QStringList substitutes = QFont::substitutes(QString::fromUtf8(family.name));
        ASSERT_GE(substitutes.size(), 2);
        EXPECT_EQ(folded(substitutes.at(0)), folded(family.ownCut));
        EXPECT_EQ(folded(substitutes.at(1)), folded(family.installed));
        EXPECT_EQ(substitutes.count(substitutes.at(0)), 1);
        // Both styles are required, so that the bold requests below can resolve to the cut itself.
        EXPECT_TRUE(QFontDatabase::styles(family.ownCut).contains(QStringLiteral("Regular")));
        EXPECT_TRUE(QFontDatabase::styles(family.ownCut).contains(QStringLiteral("Bold")));

        for (bool bold : {false, true}) {
            // The font is asked for by its Windows name; QFontInfo reports the family actually
            // matched after substitution, at both weights.
            const QFont font = platform::pixelFont(QString::fromUtf8(family.name), 12, bold);
            const QFontInfo info(font);
            EXPECT_EQ(folded(info.family()), folded(family.ownCut));
            EXPECT_EQ(info.bold(), bold);
        }
    }
}

TEST(Fonts, CharactersBeyondTheCutsAreDrawnFromTheInstalledFaceOfTheSameStyle)
{
    platform::installFontSubstitutions();
    // "情" is in the program's texts; "鑫" in none of them.
    for (const WindowsFamily& family : kWindowsFamilies) {
        SCOPED_TRACE(family.name);
        const QFont font = platform::pixelFont(QString::fromUtf8(family.name), 12, true);
        // The cut is opened directly to confirm the premises: it covers 情 but not 鑫. Without that,
        // the fallback check below would prove nothing.
        const QRawFont cut = QRawFont::fromFont(QFont(family.ownCut));
        ASSERT_TRUE(cut.isValid());
        EXPECT_TRUE(cut.supportsCharacter(U'情'));
        EXPECT_FALSE(cut.supportsCharacter(U'鑫'));

        EXPECT_EQ(folded(drawnFrom(font, QStringLiteral("情"))), folded(family.ownCut));
        // A character the cut lacks must fall back to the installed face, not to an arbitrary one.
        EXPECT_EQ(folded(drawnFrom(font, QStringLiteral("鑫"))), folded(family.installed));
    }
}

// The windows' own texts are drawn from the cuts alone; what a user types
// into a field is drawn from any face, in the field's own family, size and
// weight.
TEST(Fonts, OwnTextsKeepToTheCutsFieldsDrawAnyCharacter)
{
    platform::installFontSubstitutions();
    for (const WindowsFamily& family : kWindowsFamilies) {
        SCOPED_TRACE(family.name);
        const QString name = QString::fromUtf8(family.name);
        QWidget window;
        // Set on the window, so labels without a font of their own inherit it.
        window.setFont(platform::ownTextFont(name, 11));
        auto* label = new QLabel(QStringLiteral("您的名字"), &window);
        auto* boldLabel = new QLabel(QStringLiteral("您的名字"), &window);
        boldLabel->setFont(platform::ownTextFont(name, 13, true));
        auto* field = new QLineEdit(&window);
        auto* boldField = new QLineEdit(&window);
        boldField->setFont(platform::ownTextFont(name, 13, true));
        auto* box = new QPlainTextEdit(&window);
        auto* list = new QComboBox(&window);
        list->setEditable(true);
        // Called after every field exists; each field's font is read afterwards.
        platform::drawAnyCharacterInFields(&window);

        for (const QLabel* own : {label, boldLabel}) {
            EXPECT_EQ(folded(drawnFrom(own->font(), QStringLiteral("情"))), folded(family.ownCut));
            // Even 鑫, which the cut lacks, must stay in the cut for the program's own texts: no
            // fallback to another face.
            EXPECT_EQ(folded(drawnFrom(own->font(), QStringLiteral("鑫"))), folded(family.ownCut));
        }
        const struct {
            const char* what;
            const QWidget* widget;
            int pixels;
            bool bold;
        } fields[] = {{"field", field, 11, false},
                      {"bold field", boldField, 13, true},
                      {"text box", box, 11, false},
                      {"list", list->lineEdit(), 11, false}};
        for (const auto& f : fields) {
            SCOPED_TRACE(f.what);
            const QFont font = f.widget->font();
            EXPECT_EQ(folded(drawnFrom(font, QStringLiteral("情"))), folded(family.ownCut));
            EXPECT_EQ(folded(drawnFrom(font, QStringLiteral("鑫"))), folded(family.installed));
            // The family keeps its Windows name; only the faces it resolves to change.
            EXPECT_EQ(font.family(), name);
            EXPECT_EQ(font.pixelSize(), f.pixels);
            EXPECT_EQ(font.bold(), f.bold);
        }
    }
}

TEST(Fonts, PixelFontsKeepTheirSizeAndWeight)
{
    const struct {
        const char* family;
        int pixels;
        bool bold;
    } cases[] = {{"新宋体", 12, true},
                 {"新宋体", 13, true},
                 {"MS Sans Serif", 11, false},
                 {"MS Sans Serif", 16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.pixels));
        // Both ways of making a font must keep the family, pixel size and weight as asked.
        // QFontInfo then confirms that the matched font keeps the size and weight too, e.g. 13
        // pixels bold for 新宋体.
        for (const QFont& font :
             {platform::pixelFont(QString::fromUtf8(c.family), c.pixels, c.bold),
              platform::ownTextFont(QString::fromUtf8(c.family), c.pixels, c.bold)}) {
            EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
            EXPECT_EQ(font.pixelSize(), c.pixels);
            EXPECT_EQ(font.bold(), c.bold);
            const QFontInfo info(font);
            EXPECT_EQ(info.pixelSize(), c.pixels);
            EXPECT_EQ(info.bold(), c.bold);
        }
    }
}

} // namespace
