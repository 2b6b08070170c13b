// The main window as the program starts: caption, size, pages, controls,
// texts, fonts and a layout in which nothing is cut off or overlaps.
#include "MainWindowDriver.h"

#include "letters/LetterType.h"
#include "platform/ProgramPicture.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <algorithm>
#include <optional>

namespace main_window_testing {
namespace {

using MainWindowStartup = MainWindowTest;

TEST_F(MainWindowStartup, ShowsTheDigitalPhonePageInAFixedWindow)
{
    EXPECT_EQ(form()->windowTitle(), QStringLiteral("云笺dedar"));
    EXPECT_EQ(form()->centralWidget()->size(), QSize(554, 417));
    // Minimum and maximum size are equal, and the window has that size, so it cannot be resized.
    // No maximize button is offered, only minimize.
    EXPECT_EQ(form()->minimumSize(), form()->maximumSize());
    EXPECT_EQ(form()->size(), form()->minimumSize());
    EXPECT_FALSE(form()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The program's picture, decoded once for the icon and the about box.
    EXPECT_EQ(form()->windowIcon().availableSizes(), QList<QSize>{QSize(256, 256)});
    // Equal cache keys mean the icon's pixmap is the very picture that platform::programPicture
    // returns.
    EXPECT_EQ(form()->windowIcon().pixmap(QSize(256, 256)).cacheKey(),
              platform::programPicture().cacheKey());

    EXPECT_EQ(pages()->currentIndex(), DigitalPage);
    EXPECT_EQ(innerPages()->currentIndex(), PhonePage);
    EXPECT_TRUE(innerPages()->isVisible());

    EXPECT_TRUE(preview()->toPlainText().isEmpty());
    EXPECT_TRUE(preview()->isReadOnly());
    EXPECT_EQ(preview()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The preview's base colour is the application's tooltip base colour.
    EXPECT_EQ(preview()->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::ToolTipBase));
    // The fields are looked up by number, Edit1 to Edit26, and all start empty.
    for (int number = 1; number <= 26; ++number)
        EXPECT_TRUE(edit(number)->text().isEmpty()) << "Edit" << number;

    // Every letter type starts with its default file name in the form's file table.
    for (letters::LetterType type : letters::kAllLetterTypes)
        EXPECT_EQ(form()->fileTable().fileName(type), letters::defaultFileName(type));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowStartup, TypingIntoThePreviewChangesNothing)
{
    fillInAndGenerate();
    const QString letter = preview()->toPlainText();
    preview()->setFocus();
    // The preview is read-only, so typed characters, Return and Delete must leave its text
    // unchanged.
    QTest::keyClicks(preview(), QStringLiteral("abc"));
    QTest::keyClick(preview(), Qt::Key_Return);
    QTest::keyClick(preview(), Qt::Key_Delete);
    EXPECT_EQ(preview()->toPlainText(), letter);
}

TEST_F(MainWindowStartup, PagesInOrderWithTheirCaptions)
{
    struct Tab {
        const char* name;
        QString caption;
    };
    const std::vector<Tab> outer = {{"TabSheet1", "传统型"},
                                    {"TabSheet2", "数码革命型"},
                                    {"TabSheet3", "电波篇"},
                                    {"TabSheet4", "无敌型"},
                                    {"TabSheet5", "N/A"}};
    ASSERT_EQ(pages()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pages()->widget(i)->objectName(), QLatin1String(outer[i].name));
        EXPECT_EQ(pages()->tabText(i), outer[i].caption);
        // Every tab, the N/A one included, is visible.
        EXPECT_TRUE(pages()->isTabVisible(i));
    }
    const QStringList inner = {"电话", "约会", "见家长"};
    ASSERT_EQ(innerPages()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(innerPages()->tabText(i), inner[i]);
    // The inner tabs sit on the digital page.
    EXPECT_TRUE(pages()->widget(DigitalPage)->isAncestorOf(innerPages()));

    // The N/A page holds nothing.
    EXPECT_TRUE(pages()->widget(NaPage)->findChildren<QWidget*>().isEmpty());
}

TEST_F(MainWindowStartup, ControlButtonsTopToBottom)
{
    struct Button {
        const char* name;
        QString text;
    };
    const Button buttons[] = {{"BitBtn1", "立即生成！"},
                              {"BitBtn2", "清空当前页"},
                              {"BitBtn5", "清空所有页"},
                              {"BitBtn4", "帮助"},
                              {"BitBtn3", "退出"}};
    // -1 lets the first button pass with any top of zero or more.
    int previousBottom = -1;
    for (const Button& expected : buttons) {
        QPushButton* found = button(expected.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), expected.text);
        EXPECT_FALSE(found->icon().isNull()) << expected.name;
        auto* group = qobject_cast<QGroupBox*>(found->parentWidget());
        ASSERT_NE(group, nullptr) << expected.name;
        EXPECT_EQ(group->title(), QStringLiteral("控制"));
        // Each button's top must lie strictly below the previous button's bottom. This checks both
        // the order and that no two buttons overlap vertically.
        EXPECT_GT(found->geometry().top(), previousBottom) << expected.name;
        previousBottom = found->geometry().bottom();
    }
}

TEST_F(MainWindowStartup, MenusHoldTheirEntries)
{
    struct Entry {
        const char* name;
        QString text;
    };
    struct Menu {
        QString title;
        std::vector<Entry> entries;
    };
    // A separator is an entry with an empty name and empty text.
    const Entry separator{"", ""};
    const std::vector<Menu> menus = {
        {"文件(&F)",
         {{"N4", "新情书(&N)"},
          {"W1", "向导(&W)"},
          separator,
          {"N8", "打印(&P)..."},
          {"N10", "打印预览(&V)..."},
          {"N9", "导出为PDF(&E)..."},
          {"N11", "导出为图片(&I)..."},
          {"N17", "复制为图片(&C)"},
          separator,
          {"N5", "退出(&Q)"}}},
        {"选项(&S)",
         {{"N7", "设置..."}, {"N12", "信纸(&L)"}, {"N18", "字体(&T)"}, {"N16", "落款日期(&D)"}}},
        {"帮助(&H)", {{"N6", "内容(&C)"}, {"A1", "关于(&A)..."}}},
        {"信纸(&L)",
         {{"N13", "素笺"}, {"N14", "红格信笺"}, {"N15", "云纹信笺"}, {"N21", "八行笺（竖排）"}}},
        {"字体(&T)", {{"N19", "宋体"}, {"N20", "楷体"}}},
    };
    QList<QAction*> bar = form()->menuBar()->actions();
    // Only three menus are on the bar. The two submenus of 选项(&S) are appended below, so the loop
    // walks all five menus in the order of the list above.
    ASSERT_EQ(bar.size(), 3);
    // The submenus of 选项(&S).
    bar.append(child<QMenu>(form(), "N12")->menuAction());
    bar.append(child<QMenu>(form(), "N18")->menuAction());
    for (std::size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(bar[m]->text(), menus[m].title);
        QMenu* menu = bar[m]->menu();
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> entries = menu->actions();
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(menus[m].entries.size()));
        for (std::size_t e = 0; e < menus[m].entries.size(); ++e) {
            const QAction* entry = entries[e];
            // For a submenu entry, the name is taken from its QMenu, which is what child<QMenu>
            // finds by N12 or N18.
            const QString name = entry->menu() ? entry->menu()->objectName() : entry->objectName();
            EXPECT_EQ(name, QLatin1String(menus[m].entries[e].name));
            EXPECT_EQ(entry->text(), menus[m].entries[e].text);
            // An entry is a separator exactly when its expected name is empty.
            EXPECT_EQ(entry->isSeparator(), name.isEmpty())
                << menus[m].entries[e].text.toStdString();
        }
    }
}

// Each field with the texts just before and after it on its row, and the
// page (and inner page) it sits on.
struct FieldCase {
    int number;
    // Empty means the field lies outside the page widget altogether.
    std::optional<int> page;
    // Empty means the field lies outside the inner page widget.
    std::optional<int> innerPage;
    QString before;
    QString after; // empty: nothing follows on the row
};

// gtest uses this to print a case in failure messages.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << "Edit" << c.number;
}

std::string printField(const ::testing::TestParamInfo<FieldCase>& info)
{
    // Gives each instance a name such as Edit8. The instances are told apart by number, whatever
    // their order in the list.
    return "Edit" + std::to_string(info.param.number);
}

const FieldCase kFields[] = {
    {1, {}, {}, "您的名字", "您女友的名字"},
    {2, {}, {}, "您女友的名字", ""},
    {3, TraditionalPage, {}, "请形容一下她的头发", ""},
    {4, TraditionalPage, {}, "请描述她的眼睛", ""},
    {5, TraditionalPage, {}, "请写下她最性感的部位", ""},
    {6, TraditionalPage, {}, "请描述她的性格", ""},
    {7, DigitalPage, {}, "你和她相识了", "天。"},
    {8, DigitalPage, PhonePage, "一共打了", "次电话。"},
    {9, DigitalPage, PhonePage, "其中你给她打了", "次。"},
    {11, DigitalPage, PhonePage, "平均通话", "分钟，最长"},
    {12, DigitalPage, PhonePage, "分钟，最长", "分钟，最短"},
    {13, DigitalPage, PhonePage, "分钟，最短", "分钟"},
    {10, DigitalPage, DatesPage, "到现在为止共约会", "次，其中你主动约她"},
    {14, DigitalPage, DatesPage, "次，其中你主动约她", "次。"},
    {15, DigitalPage, DatesPage, "每次约会平均花", "小时，最长"},
    {16, DigitalPage, DatesPage, "小时，最长", "小时，最短"},
    {17, DigitalPage, DatesPage, "小时，最短", "小时"},
    {18, DigitalPage, FamilyPage, "你到她家看望你父母", "次；她到你家看望你父母"},
    {19, DigitalPage, FamilyPage, "次；她到你家看望你父母", "次。"},
    {20, RadioPage, {}, "你只要一想到她，你就像", ""},
    {21, RadioPage, {}, "你两人认为最无聊的地方是", ""},
    {22, RadioPage, {}, "你两人最喜欢的地方是", ""},
    {23, RadioPage, {}, "若现在要你和她去看电影，会看", ""},
    {24, InvinciblePage, {}, "你认为她有一双", "的眼睛"},
    {25, InvinciblePage, {}, "你认为美丽的东西都是应该", ""},
    {26, InvinciblePage, {}, "若她是一朵美丽的花，那么你愿她", ""},
};

class FieldPrompts : public MainWindowTest, public ::testing::WithParamInterface<FieldCase> {
protected:
    // The rectangle in form coordinates, so widgets with different parents can be compared.
    QRect inForm(QWidget* widget)
    {
        return QRect(widget->mapTo(form(), QPoint(0, 0)), widget->size());
    }

    // The visible label nearest to the field on its row, on the given side.
    QLabel* labelBeside(QLineEdit* field, bool before)
    {
        const QRect at = inForm(field);
        QLabel* nearest = nullptr;
        int best = 0;
        for (QLabel* label : form()->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            const QRect r = inForm(label);
            // A label counts as on the field's row when its vertical span overlaps the field's.
            if (r.bottom() < at.top() || r.top() > at.bottom())
                continue;
            // For before, the gap runs from the label's right edge to the field's left edge; for
            // after, from the field's right edge to the label's left edge. A gap that is not
            // positive puts the label on the other side or overlapping, so it is skipped.
            const int gap = before ? at.left() - r.right() : r.left() - at.right();
            // The smallest gap wins, and of equal gaps the first found stays. Example: gaps of 10
            // and 40 to the left choose the label at 10.
            if (gap > 0 && (nearest == nullptr || gap < best)) {
                nearest = label;
                best = gap;
            }
        }
        return nearest;
    }
};

TEST_P(FieldPrompts, ReadAsOneSentenceWithTheField)
{
    const FieldCase& c = GetParam();
    QLineEdit* field = edit(c.number);
    ASSERT_NE(field, nullptr);
    if (c.page)
        EXPECT_TRUE(pages()->widget(*c.page)->isAncestorOf(field));
    else
        EXPECT_FALSE(pages()->isAncestorOf(field));
    if (c.innerPage)
        EXPECT_TRUE(innerPages()->widget(*c.innerPage)->isAncestorOf(field));
    else
        EXPECT_FALSE(innerPages()->isAncestorOf(field));

    // The field's page and inner page are brought to the front, and events are processed so that
    // visibility and geometry are current before labels are looked for.
    bringIntoView(field);
    QApplication::processEvents();
    ASSERT_TRUE(field->isVisible());
    QLabel* before = labelBeside(field, true);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->text(), c.before);
    QLabel* after = labelBeside(field, false);
    // gtest streams the message only when the check fails, that is when after is non-null, so
    // after->text() is never reached for a null after.
    if (c.after.isEmpty())
        EXPECT_EQ(after, nullptr) << after->text().toStdString();
    else if (after == nullptr)
        ADD_FAILURE() << "nothing after the field";
    else
        EXPECT_EQ(after->text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FieldPrompts, ::testing::ValuesIn(kFields), printField);

TEST_F(MainWindowStartup, NotesAndFonts)
{
    struct Note {
        int page;
        QString text;
    };
    const Note notes[] = {
        {TraditionalPage, "以上内容请您最好用偏正词组的形式输入，以保证dedar生成高质量的情书。"},
        {DigitalPage, "以上内容请您如实输入实际数字，以保证dedar生成高质量的情书。"},
        {InvinciblePage, "填好以上的\"心理状态测试\"后，超级无敌的情书马上写好！"},
    };
    for (const Note& note : notes) {
        QLabel* found = nullptr;
        // If several labels carry the same text, the last one found is checked.
        for (QLabel* label : pages()->widget(note.page)->findChildren<QLabel*>()) {
            if (label->text() == note.text)
                found = label;
        }
        ASSERT_NE(found, nullptr) << note.text.toStdString();
        EXPECT_EQ(found->font().family(), QStringLiteral("新宋体"));
        EXPECT_EQ(found->font().pixelSize(), 13);
        EXPECT_TRUE(found->font().bold());
    }

    EXPECT_EQ(form()->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form()->font().pixelSize(), 11);
    // Edit7 shares the form's 11-pixel size.
    EXPECT_EQ(edit(7)->font().pixelSize(), 11);
    for (int number : {1, 2}) {
        QLabel* prompt = nullptr;
        for (QLabel* label : form()->findChildren<QLabel*>()) {
            if (label->text() ==
                (number == 1 ? QStringLiteral("您的名字") : QStringLiteral("您女友的名字")))
                prompt = label;
        }
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->font().family(), QStringLiteral("新宋体"));
        // The two name prompts are bold at 12 pixels, not at the notes' 13.
        EXPECT_EQ(prompt->font().pixelSize(), 12);
        EXPECT_TRUE(prompt->font().bold());
    }
}

TEST_F(MainWindowStartup, GroupsOfPreviewControlAndNotes)
{
    std::map<QString, QGroupBox*> groups;
    // Keyed by title, so two groups with the same title would count once. The size check therefore
    // also requires three distinct titles.
    for (QGroupBox* group : form()->centralWidget()->findChildren<QGroupBox*>())
        groups[group->title()] = group;
    ASSERT_EQ(groups.size(), 3u);
    ASSERT_TRUE(groups.count("预览") && groups.count("控制") && groups.count("注意"));
    EXPECT_TRUE(groups["预览"]->isAncestorOf(preview()));

    // The three groups run from left to right in this order.
    EXPECT_LT(groups["预览"]->x(), groups["控制"]->x());
    EXPECT_LT(groups["控制"]->x(), groups["注意"]->x());

    QList<QLabel*> notes = groups["注意"]->findChildren<QLabel*>();
    // Sorted by y, so the notes are checked from top to bottom.
    std::sort(notes.begin(), notes.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0]->text(), QStringLiteral("1.生成的情书都在程序运行的目录底下。"));
    // The middle note is an empty label.
    EXPECT_EQ(notes[1]->text(), QString());
    const QLabel* credit = notes[2];
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_FALSE(credit->text().contains(QLatin1Char('\n')));
    // The credit must fit on one line: it has no line break and no word wrap.
    EXPECT_FALSE(credit->wordWrap());
    EXPECT_TRUE(credit->font().bold());
    EXPECT_EQ(credit->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(credit->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

// Everything a user reads or clicks, on every page in view: inside its
// parent and the window, not cut off, and clear of its neighbours.
TEST_F(MainWindowStartup, NothingIsCutOffOrOverlaps)
{
    // The central widget's rectangle in form coordinates, which every shown widget must lie
    // inside.
    const QRect client(form()->centralWidget()->mapTo(form(), QPoint(0, 0)),
                       form()->centralWidget()->size());
    auto inForm = [this](QWidget* w) { return QRect(w->mapTo(form(), QPoint(0, 0)), w->size()); };
    auto check = [&](const std::string& where) {
        // Pending events are processed so that visibility and geometry reflect the page just
        // shown.
        QApplication::processEvents();
        std::vector<QWidget*> shown;
        for (QWidget* w : form()->centralWidget()->findChildren<QWidget*>()) {
            const bool interesting = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                                     qobject_cast<QPushButton*>(w) ||
                                     qobject_cast<QPlainTextEdit*>(w) ||
                                     qobject_cast<QGroupBox*>(w) || qobject_cast<QTabWidget*>(w);
            if (interesting && w->isVisible())
                shown.push_back(w);
        }
        // At least 15 widgets, so a page on which the filter found almost nothing cannot pass the
        // checks without testing anything.
        ASSERT_GE(shown.size(), 15u) << where;
        for (QWidget* w : shown) {
            const std::string name = where + " " + w->objectName().toStdString();
            EXPECT_TRUE(client.contains(inForm(w))) << name;
            // Each widget must also lie inside its parent.
            EXPECT_TRUE(inForm(w->parentWidget()).contains(inForm(w))) << name;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (label->wordWrap()) {
                    // A wrapping label must be tall enough for its text at its current width. A
                    // non-wrapping label needs its full hinted width and a line's height.
                    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
                } else {
                    EXPECT_GE(label->width(), label->sizeHint().width()) << name;
                    EXPECT_GE(label->height(), label->fontMetrics().height()) << name;
                }
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                EXPECT_GE(push->width(), push->sizeHint().width()) << name;
                EXPECT_GE(push->height(), push->sizeHint().height()) << name;
            } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
                EXPECT_GE(line->height(), line->minimumSizeHint().height()) << name;
            }
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // Only siblings are compared, since geometry() is in the parent's coordinates.
                if (shown[i]->parentWidget() != shown[j]->parentWidget())
                    continue;
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << where << " " << shown[i]->objectName().toStdString() << " overlaps "
                    << shown[j]->objectName().toStdString();
            }
        }
    };
    // Each outer page is shown in turn. The digital page is handled next, through each of its
    // inner pages.
    for (int page : {TraditionalPage, RadioPage, InvinciblePage, NaPage}) {
        showPage(page);
        check("page " + std::to_string(page));
    }
    showPage(DigitalPage);
    for (int inner : {FamilyPage, DatesPage, PhonePage}) {
        showInnerPage(inner);
        check("inner page " + std::to_string(inner));
    }
}

TEST_F(MainWindowStartup, MakesNoDialogBeforeTheUserOpensOne)
{
    // No dialog, about box, settings window or wizard exists until the user opens one.
    EXPECT_TRUE(form()->findChildren<QDialog*>().isEmpty());
    EXPECT_TRUE(form()->findChildren<TAboutBox*>().isEmpty());
    EXPECT_EQ(form()->aboutBox(), nullptr);
    EXPECT_EQ(form()->settings(), nullptr);
    EXPECT_EQ(form()->wizard(), nullptr);
}

} // namespace
} // namespace main_window_testing
