// Every character the program writes itself, in its windows and in its
// letters, is in the program's own font cuts: none of them makes it reach
// for the large installed font files.
#include "MainWindowDriver.h"

#include "platform/Fonts.h"
#include "platform/ModalWindows.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextDocumentFragment>

#include <initializer_list>
#include <set>

namespace main_window_testing {
namespace {

// The four cuts: both families, regular and bold.
std::vector<QRawFont> ownCuts()
{
    std::vector<QRawFont> cuts;
    for (const QString& family : platform::ownFontFamilies()) {
        for (bool bold : {false, true}) {
            QFont font(family);
            font.setBold(bold);
            cuts.push_back(QRawFont::fromFont(font));
        }
    }
    return cuts;
}

// The characters of `texts` that some cut lacks, as one string.
QString missingFromCuts(const QStringList& texts)
{
    const std::vector<QRawFont> cuts = ownCuts();
    EXPECT_EQ(cuts.size(), 4u);
    std::set<char32_t> missing;
    for (const QString& text : texts) {
        for (char32_t c : text.toUcs4()) {
            if (c == U'\n' || c == U'\t' || c == U'\u2029')
                continue;
            for (const QRawFont& cut : cuts) {
                EXPECT_TRUE(cut.isValid());
                if (!cut.supportsCharacter(c))
                    missing.insert(c);
            }
        }
    }
    QString shown;
    for (char32_t c : missing)
        shown += QString::fromUcs4(&c, 1);
    return shown;
}

QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// What the windows show of their own: labels, buttons, group titles, tabs,
// list entries, field texts, menus. The dialogs are the main window's
// children once opened.
QStringList shownTexts(QWidget* window)
{
    QStringList texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << plain(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
            texts << list->currentText();
        }
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->text() << field->placeholderText();
        if (auto* menu = qobject_cast<QMenu*>(widget))
            texts << menu->title();
    }
    for (const QAction* action : window->findChildren<QAction*>())
        texts << action->text();
    return texts;
}

class OwnFonts : public MainWindowTest {};

TEST_F(OwnFonts, HoldEveryTextOfTheWindows)
{
    // The dialogs are made when first opened: open each once.
    for (const char* entry : {"W1", "N7", "A1"}) {
        platform::driveNextModal([](QDialog& dialog) { dialog.reject(); });
        action(entry)->trigger();
    }
    const QStringList texts = shownTexts(form());
    // The walk found the windows' texts, the dialogs' among them.
    ASSERT_TRUE(texts.contains(QStringLiteral("立即生成！")));
    ASSERT_TRUE(texts.contains(QStringLiteral("选择情书类型")));
    ASSERT_TRUE(texts.contains(QStringLiteral("确定")));
    EXPECT_EQ(missingFromCuts(texts).toStdString(), "");
}

// The windows' own texts keep to the cuts, so that no list of installed
// faces is built for them; whatever the user types, and the file name he
// gave that the settings dialog shows, is drawn from any face.
TEST_F(OwnFonts, FieldsDrawAnyCharacterTheWindowsOwnTextsKeepToTheCuts)
{
    for (const char* entry : {"W1", "N7", "A1"}) {
        platform::driveNextModal([](QDialog& dialog) { dialog.reject(); });
        action(entry)->trigger();
    }
    QList<QWidget*> fields;
    for (QLineEdit* field : form()->findChildren<QLineEdit*>())
        fields << field;
    for (QPlainTextEdit* box : form()->findChildren<QPlainTextEdit*>())
        fields << box;
    ASSERT_NE(form()->settings(), nullptr);
    fields << form()->settings()->findChild<QLabel*>(QStringLiteral("Label3"));
    // The main window's 26, the wizard's, the settings dialog's, the previews.
    ASSERT_GT(fields.size(), 30);
    for (const QWidget* field : fields) {
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(QFontMetrics(field->font()).inFontUcs4(U'鑫'))
            << field->objectName().toStdString();
    }
    for (const QWidget* window : std::initializer_list<const QWidget*>{
             form(), form()->wizard(), form()->settings(), form()->aboutBox()})
        EXPECT_FALSE(QFontMetrics(window->font()).inFontUcs4(U'鑫'))
            << window->objectName().toStdString();
}

TEST_F(OwnFonts, HoldEveryTextOfTheLetters)
{
    // Answers of plain letters and numbers, so that every other character
    // of a letter comes from the letter itself.
    Entries answers = kAllAnswers;
    const Entries words = {{3, "a"},  {4, "b"},  {5, "c"},  {6, "d"},  {20, "e"}, {21, "f"},
                           {22, "g"}, {23, "h"}, {24, "i"}, {25, "j"}, {26, "k"}};
    for (const auto& [number, text] : words)
        answers[number] = text;
    typeNames(QStringLiteral("Tom"), QStringLiteral("Amy"));
    typeAll(answers);

    QStringList letters;
    for (int page : {TraditionalPage, DigitalPage, RadioPage, InvinciblePage}) {
        showPage(page);
        generate();
        ASSERT_TRUE(boxes.shown().isEmpty()) << "page " << page;
        letters << preview()->toPlainText();
        ASSERT_FALSE(letters.back().isEmpty()) << "page " << page;
    }
    EXPECT_EQ(missingFromCuts(letters).toStdString(), "");
}

} // namespace
} // namespace main_window_testing
