// The about box: its credits, the nickname draw, the hidden line revealed
// by a double-click on the icon, and the links it hands to the shell.
#include "windows/Unit2.h"

#include "platform/ProgramPicture.h"
#include "platform/Shell.h"
#include "tests/support/Accessibility.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using testing_support::child;

namespace {

// The version line for the project's version "3.0.1007": major.minor, the
// release stage and the build number.
QString versionLine()
{
    // Splits the compiled-in project version on its dots. QStringList::value gives an empty string
    // for a missing index, so a version with fewer than three parts leaves empty placeholders
    // instead of failing. The stage word "Alpha" is fixed text here and is not read from the
    // version.
    const QStringList parts = QStringLiteral(DEDAR_PROJECT_VERSION).split(QLatin1Char('.'));
    return QStringLiteral("Version %1.%2 Alpha Built(%3)")
        .arg(parts.value(0), parts.value(1), parts.value(2));
}

// Gives a clock that returns the same millisecond reading on every call, so the nickname a box
// draws depends only on the number passed in.
TAboutBox::Clock fixedClock(int milliseconds)
{
    // The count is captured by value, so the clock stays valid after the argument goes out of
    // scope.
    return [milliseconds] { return milliseconds; };
}

// What a clock reading must draw, worked out apart from the program: the
// first number of the Mersenne Twister seeded with it, times 19, upper 32
// bits, an index into the nineteen names.
struct Draw {
    // Holds the clock reading given to the box, the index that drawNicknameIndex must return for
    // it, and the UTF-8 name stored at that index.
    int milliseconds;
    int index;
    const char* nickname;
};
// The readings are zero, one, just under a second, one minute (60,000), one hour (3,600,000), two
// odd values, noon, and the last millisecond of a day (24 × 3,600,000 − 1 = 86,399,999).
constexpr Draw kDraws[] = {
    {0, 10, "豆豆"},          {1, 7, "小燕子"},        {999, 15, "小白"},
    {60'000, 13, "阿星"},     {3'600'000, 14, "糖糖"}, {7'777'777, 6, "胖胖"},
    {43'200'000, 18, "小树"}, {43'210'123, 12, "老K"}, {86'399'999, 0, "小雨"},
};
// 12 hours × 3,600,000 ms per hour. The fixture's box runs on this reading, so what it draws must
// match the kDraws row for 43,200,000.
constexpr int kNoon = 43'200'000;
// Must equal the nickname in the kNoon row of kDraws. Nothing ties the two together, so changing
// one means changing the other.
const QString kNoonNickname = QStringLiteral("小树");

// Each test gets a scratch directory, a box whose clock is fixed at noon, and a list of every
// target the box hands to the shell.
class AboutBox : public testing_support::InScratchDirectory {
protected:
    AboutBox()
    {
        // Routes shell opening into `opened`, so a click records its target and nothing is
        // launched.
        platform::setShellRecorder([this](const QString& target) { opened.append(target); });
    }
    // Clears the recorder so no later code writes into the list of a fixture that has already been
    // destroyed.
    ~AboutBox() override { platform::setShellRecorder({}); }

    QLabel* label(const char* name) { return child<QLabel>(&box, name); }
    void doubleClickIcon() { QTest::mouseDClick(label("Image1"), Qt::LeftButton); }

    // Declared before `box`, so it is built first and destroyed last. The recorder lambda
    // therefore never outlives the list while the box exists.
    QStringList opened;
    // A null parent makes the box a top-level window that the tests can show, activate and close.
    TAboutBox box{nullptr, fixedClock(kNoon)};
};

TEST_F(AboutBox, ShowsItsCredits)
{
    box.show();
    EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.size(), QSize(362, 296));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());

    struct Text {
        const char* name;
        QString text;
        bool bold;
    };
    // The product name keeps its trailing blank. Only the first three lines are bold.
    const std::vector<Text> texts = {
        {"ProductName", QStringLiteral("云笺dedar "), true},
        {"Version", versionLine(), true},
        {"Comments", QStringLiteral("作者：云笺"), true},
        {"Label5", QStringLiteral("感谢听雨虚拟社区提供情书模板"), false},
        {"Label4", QStringLiteral("若有任何疑问，请到联系"), false},
    };
    for (const Text& t : texts) {
        QLabel* shown = label(t.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), t.text) << t.name;
        EXPECT_EQ(shown->font().bold(), t.bold) << t.name;
    }
    QLabel* copyright = label("Copyright");
    EXPECT_TRUE(copyright->text().contains(QStringLiteral("Copyright")));
    EXPECT_FALSE(copyright->text().contains(QLatin1Char('\n')));
    EXPECT_TRUE(copyright->font().bold());

    EXPECT_EQ(label("Image1")->size(), QSize(33, 33));
    EXPECT_FALSE(label("Image1")->pixmap().isNull());
    // The program's picture, shared rather than decoded again for the box.
    EXPECT_EQ(label("Image1")->pixmap().cacheKey(), platform::programPicture().cacheKey());
    EXPECT_FALSE(label("Image3")->pixmap().isNull());
    EXPECT_EQ(child<QFrame>(&box, "Bevel1")->frameShape(), QFrame::HLine);
    QPushButton* ok = child<QPushButton>(&box, "OKButton");
    EXPECT_EQ(ok->text(), QStringLiteral("确定"));
    // Being the default button is what lets Return close the box, as ClosesWithOkByClickOrEnter
    // relies on.
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutBox, HidesTheNicknameLineUntilTheIconIsDoubleClicked)
{
    box.show();
    EXPECT_FALSE(label("Label3")->isVisible());
    EXPECT_FALSE(label("Label4")->isVisible());

    // One click is not enough.
    testing_support::click(label("Image1"));
    EXPECT_FALSE(label("Label3")->isVisible());
    EXPECT_EQ(label("Comments")->text(), QStringLiteral("作者：云笺"));

    // The same double-click shows both hidden labels and also changes the Comments text to a
    // different credit.
    doubleClickIcon();
    EXPECT_TRUE(label("Label3")->isVisible());
    EXPECT_TRUE(label("Label4")->isVisible());
    EXPECT_EQ(label("Comments")->text(), QStringLiteral("作者：墨客（Moke）"));
    EXPECT_EQ(label("Label3")->text(), kNoonNickname);

    // The line reads 若有任何疑问，请到联系 followed by the nickname.
    const QRect question = label("Label4")->geometry();
    const QRect name = label("Label3")->geometry();
    // Geometry is relative to the parent, so the position comparisons below mean something only if
    // both labels share one parent.
    EXPECT_EQ(label("Label4")->parentWidget(), label("Label3")->parentWidget());
    // The question ends at or before the name starts, the two sit on one centre line, and each is
    // at least as wide as its size hint, so neither is clipped.
    EXPECT_LE(question.right(), name.left());
    EXPECT_EQ(question.center().y(), name.center().y());
    EXPECT_GE(name.width(), label("Label3")->sizeHint().width());
    EXPECT_GE(question.width(), label("Label4")->sizeHint().width());
    // Revealing the line must not open anything in the shell.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutBox, KeepsTheSameNicknameRevealedOnEveryShowing)
{
    // The icon is double-clicked only on the first showing. Later showings must keep the line
    // visible with the same name, so the draw is not repeated on show.
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        box.show();
        if (showing == 0) {
            EXPECT_FALSE(label("Label3")->isVisible());
            doubleClickIcon();
        }
        EXPECT_TRUE(label("Label3")->isVisible());
        EXPECT_TRUE(label("Label4")->isVisible());
        EXPECT_EQ(label("Label3")->text(), kNoonNickname);
        EXPECT_EQ(label("Comments")->text(), QStringLiteral("作者：墨客（Moke）"));
        testing_support::click(child<QPushButton>(&box, "OKButton"));
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(AboutBox, ClosesWithOkByClickOrEnter)
{
    // The same box is reopened for each way of closing. Both ways must end with Accepted as the
    // result.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "click");
        box.show();
        ASSERT_TRUE(box.isVisible());
        if (byKey)
            QTest::keyClick(&box, Qt::Key_Return);
        else
            testing_support::click(child<QPushButton>(&box, "OKButton"));
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
}

TEST_F(AboutBox, HandsItsLinksToTheShell)
{
    struct Link {
        const char* name;
        QString target;
        bool styledAsLink;
    };
    // Image3 opens a link but is not styled like one, so only its cursor and target are checked.
    const std::vector<Link> links = {
        {"Label1", QStringLiteral("mailto:yunjian@example.com"), true},
        {"Label2", QStringLiteral("https://yunjian.example.com/"), true},
        {"Image3", QStringLiteral("https://tingyu.example.org/"), false},
    };
    box.show();
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        QLabel* target = label(link.name);
        opened.clear();
        testing_support::click(target);
        EXPECT_EQ(opened, QStringList{link.target});
        EXPECT_EQ(target->cursor().shape(), Qt::PointingHandCursor);
        if (link.styledAsLink) {
            // Styled links are navy (0, 0, 128), bold and underlined.
            EXPECT_EQ(target->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            EXPECT_TRUE(target->font().bold());
            EXPECT_TRUE(target->font().underline());
        }
    }
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("yunjian@example.com"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("https://yunjian.example.com/"));

    opened.clear();
    // Plain labels and the icon's double-click must open nothing and leave the box open.
    for (const char* plain : {"ProductName", "Comments", "Label5"})
        testing_support::click(label(plain));
    doubleClickIcon();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(box.isVisible());
}

// The box shown and active, with the keyboard focus where it opens.
bool showActive(TAboutBox& box)
{
    // Keyboard tests need an active window to receive keys. The result is false if activation
    // never arrives, and the callers ASSERT on it.
    box.show();
    box.activateWindow();
    return QTest::qWaitForWindowActive(&box);
}

TEST_F(AboutBox, TabGoesFromOkToTheMailLinkTheWebLinkAndTheIcon)
{
    ASSERT_TRUE(showActive(box));
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(&box, "OKButton"));
    // Tab order starts at OK and runs through the two links to the icon. The icon's accessible
    // name below is what assistive tools read for it.
    EXPECT_EQ(testing_support::tabChain(child<QPushButton>(&box, "OKButton")),
              QStringList({"OKButton", "Label1", "Label2", "Image1"}));
    EXPECT_EQ(label("Image1")->accessibleName(), QStringLiteral("程序图标"));
    EXPECT_TRUE(opened.isEmpty());
}

// The keys that open what has the focus: Return, keypad Enter and Space.
struct Press {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// A keypad Enter press carries KeypadModifier, as a real keypad key does, so it is tested apart
// from Return.
const Press kOpeningPresses[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
};

// What the double-click on the icon reveals, Enter or Space on it reveals
// too, and the key goes no further: the box stays open.
TEST_F(AboutBox, EnterOrSpaceOnTheIconRevealsTheNicknameLine)
{
    for (const Press& press : kOpeningPresses) {
        SCOPED_TRACE(press.name);
        // A fresh box for each key: once revealed, the line stays revealed (see
        // KeepsTheSameNicknameRevealedOnEveryShowing), so every key has to start with it hidden.
        TAboutBox fresh{nullptr, fixedClock(kNoon)};
        ASSERT_TRUE(showActive(fresh));
        // Three Tabs from OK reach Image1, following the chain checked in
        // TabGoesFromOkToTheMailLinkTheWebLinkAndTheIcon.
        for (int tab = 0; tab < 3; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), child<QLabel>(&fresh, "Image1"));
        // An ordinary key on the icon must reveal nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        EXPECT_FALSE(child<QLabel>(&fresh, "Label3")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
        // The box staying open shows the key was handled by the icon and not passed on to the
        // default OK button.
        EXPECT_TRUE(fresh.isVisible());
        EXPECT_TRUE(child<QLabel>(&fresh, "Label3")->isVisible());
        EXPECT_TRUE(child<QLabel>(&fresh, "Label4")->isVisible());
        EXPECT_EQ(child<QLabel>(&fresh, "Label3")->text(), kNoonNickname);
        EXPECT_EQ(child<QLabel>(&fresh, "Comments")->text(), QStringLiteral("作者：墨客（Moke）"));
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutBox, EnterOrSpaceOpensTheLinkTheFocusIsOn)
{
    struct Link {
        int tabs; // from OK
        const char* name;
        QString target;
    };
    const Link links[] = {
        {1, "Label1", QStringLiteral("mailto:yunjian@example.com")},
        {2, "Label2", QStringLiteral("https://yunjian.example.com/")},
    };
    ASSERT_TRUE(showActive(box));
    for (const Link& link : links) {
        for (const Press& press : kOpeningPresses) {
            SCOPED_TRACE(std::string(link.name) + " " + press.name);
            // Focus returns to OK before each press, so `tabs` Tab presses land on the same link
            // every time.
            child<QPushButton>(&box, "OKButton")->setFocus(Qt::TabFocusReason);
            for (int tab = 0; tab < link.tabs; ++tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_EQ(focused, label(link.name));
            opened.clear();
            QTest::keyClick(focused, press.key, press.modifiers);
            EXPECT_EQ(opened, QStringList{link.target});
            // The key opened the link; it did not reach OK.
            EXPECT_TRUE(box.isVisible());
        }
        opened.clear();
        // Neither an ordinary key nor Ctrl+Return on a link may open it.
        QTest::keyClick(label(link.name), Qt::Key_A);
        QTest::keyClick(label(link.name), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(AboutBox, OpensWithOkFocusedWhereverTheFocusWasLeft)
{
    ASSERT_TRUE(showActive(box));
    QTest::keyClick(child<QPushButton>(&box, "OKButton"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), label("Label2"));
    // Escape from a link closes the box. The second showing must put focus back on OK, not on the
    // link that had it.
    QTest::keyClick(label("Label2"), Qt::Key_Escape);
    ASSERT_FALSE(box.isVisible());

    ASSERT_TRUE(showActive(box));
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(&box, "OKButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_TRUE(opened.isEmpty());
}

TEST(AboutBoxNicknames, AreNineteenDistinctNames)
{
    QSet<QString> names;
    for (int i = 0; i < TAboutBox::kNicknameCount; ++i) {
        const QString name = QString::fromUtf8(TAboutBox::nickname(i));
        EXPECT_FALSE(name.trimmed().isEmpty()) << i;
        // At most six UTF-16 code units per name. The set size then proves no name repeats.
        EXPECT_LE(name.size(), 6) << i;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), TAboutBox::kNicknameCount);
}

TEST(AboutBoxNicknames, TheBoxRevealsTheNameItsClockMustDraw)
{
    for (const Draw& draw : kDraws) {
        SCOPED_TRACE(draw.milliseconds);
        TAboutBox box(nullptr, fixedClock(draw.milliseconds));
        box.show();
        QTest::mouseDClick(child<QLabel>(&box, "Image1"), Qt::LeftButton);
        QLabel* name = child<QLabel>(&box, "Label3");
        ASSERT_TRUE(name->isVisible());
        EXPECT_EQ(name->text(), QString::fromUtf8(draw.nickname));
        // Checks the static draw and the name table directly, as well as what the box shows.
        EXPECT_EQ(TAboutBox::drawNicknameIndex(draw.milliseconds), draw.index);
        EXPECT_STREQ(TAboutBox::nickname(draw.index), draw.nickname);
    }
}

TEST(AboutBoxNicknames, TheRealClockDrawsOneOfTheNames)
{
    TAboutBox box;
    QStringList all;
    for (int i = 0; i < TAboutBox::kNicknameCount; ++i)
        all << QString::fromUtf8(TAboutBox::nickname(i));
    // The live clock's reading is unknown, so only membership in the table is checked.
    EXPECT_TRUE(all.contains(box.drawnNickname())) << box.drawnNickname().toStdString();
}

TEST(AboutBoxNicknames, EveryNameIsAboutEquallyLikelyOverADay)
{
    // One draw per second of the day, and one per millisecond of a minute.
    struct Sweep {
        const char* what;
        int count;
        int step;
    };
    // Seconds sweep: 86,400 draws, about 4,547.4 per name, accepted between about 3,865 and 5,230.
    // Milliseconds sweep: 19,000 draws, exactly 1,000 per name, accepted between 850 and 1,150.
    for (const Sweep& sweep : {Sweep{"seconds", 86'400, 1000}, Sweep{"milliseconds", 19'000, 1}}) {
        SCOPED_TRACE(sweep.what);
        std::array<int, TAboutBox::kNicknameCount> counts{};
        for (int i = 0; i < sweep.count; ++i) {
            const int index = TAboutBox::drawNicknameIndex(i * sweep.step);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, TAboutBox::kNicknameCount);
            ++counts[static_cast<std::size_t>(index)];
        }
        const double expected = double(sweep.count) / TAboutBox::kNicknameCount;
        for (int i = 0; i < TAboutBox::kNicknameCount; ++i) {
            EXPECT_GT(counts[static_cast<std::size_t>(i)], 0.85 * expected) << i;
            EXPECT_LT(counts[static_cast<std::size_t>(i)], 1.15 * expected) << i;
        }
    }
}

} // namespace
