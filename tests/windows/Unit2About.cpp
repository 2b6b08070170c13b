// The about box: its credits, the nickname draw, the hidden line revealed
// by a double-click on the icon, and the links it hands to the shell.
#include "windows/Unit2.h"

#include "platform/ProgramPicture.h"
#include "platform/Shell.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/Typing.h"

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
    const QStringList parts = QStringLiteral(DEDAR_PROJECT_VERSION).split(QLatin1Char('.'));
    return QStringLiteral("Version %1.%2 Alpha Built(%3)")
        .arg(parts.value(0), parts.value(1), parts.value(2));
}

TAboutBox::Clock fixedClock(int milliseconds)
{
    return [milliseconds] { return milliseconds; };
}

class AboutBox : public testing_support::InScratchDirectory {
protected:
    AboutBox()
    {
        platform::setShellRecorder([this](const QString& target) { opened.append(target); });
    }
    ~AboutBox() override { platform::setShellRecorder({}); }

    QLabel* label(const char* name) { return child<QLabel>(&box, name); }
    void doubleClickIcon() { QTest::mouseDClick(label("Image1"), Qt::LeftButton); }

    QStringList opened;
    TAboutBox box{nullptr, fixedClock(12 * 3600 * 1000)};
};

TEST_F(AboutBox, ShowsItsCredits)
{
    box.show();
    EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.size(), QSize(362, 296));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());

    struct Text {
        const char* name;
        QString text;
        bool bold;
    };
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

    doubleClickIcon();
    EXPECT_TRUE(label("Label3")->isVisible());
    EXPECT_TRUE(label("Label4")->isVisible());
    EXPECT_EQ(label("Comments")->text(), QStringLiteral("作者：墨客（Moke）"));
    EXPECT_EQ(label("Label3")->text(), box.drawnNickname());

    // The line reads 若有任何疑问，请到联系 followed by the nickname.
    const QRect question = label("Label4")->geometry();
    const QRect name = label("Label3")->geometry();
    EXPECT_EQ(label("Label4")->parentWidget(), label("Label3")->parentWidget());
    EXPECT_LE(question.right(), name.left());
    EXPECT_EQ(question.center().y(), name.center().y());
    EXPECT_GE(name.width(), label("Label3")->sizeHint().width());
    EXPECT_GE(question.width(), label("Label4")->sizeHint().width());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AboutBox, KeepsTheSameNicknameRevealedOnEveryShowing)
{
    const QString drawn = box.drawnNickname();
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        box.show();
        if (showing == 0) {
            EXPECT_FALSE(label("Label3")->isVisible());
            doubleClickIcon();
        }
        EXPECT_TRUE(label("Label3")->isVisible());
        EXPECT_TRUE(label("Label4")->isVisible());
        EXPECT_EQ(label("Label3")->text(), drawn);
        EXPECT_EQ(label("Comments")->text(), QStringLiteral("作者：墨客（Moke）"));
        testing_support::click(child<QPushButton>(&box, "OKButton"));
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(AboutBox, ClosesWithOkByClickOrEnter)
{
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
            EXPECT_EQ(target->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            EXPECT_TRUE(target->font().bold());
            EXPECT_TRUE(target->font().underline());
        }
    }
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("yunjian@example.com"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("https://yunjian.example.com/"));

    opened.clear();
    for (const char* plain : {"ProductName", "Comments", "Label5"})
        testing_support::click(label(plain));
    doubleClickIcon();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(box.isVisible());
}

TEST(AboutBoxNicknames, AreNineteenDistinctNames)
{
    QSet<QString> names;
    for (int i = 0; i < TAboutBox::kNicknameCount; ++i) {
        const QString name = QString::fromUtf8(TAboutBox::nickname(i));
        EXPECT_FALSE(name.trimmed().isEmpty()) << i;
        EXPECT_LE(name.size(), 6) << i;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), TAboutBox::kNicknameCount);
}

TEST(AboutBoxNicknames, TheBoxShowsTheDrawForItsClock)
{
    QSet<QString> seen;
    for (int ms : {0, 1, 999, 3'600'000, 43'210'123, 86'399'999}) {
        SCOPED_TRACE(ms);
        TAboutBox first(nullptr, fixedClock(ms));
        TAboutBox second(nullptr, fixedClock(ms));
        const QString expected =
            QString::fromUtf8(TAboutBox::nickname(TAboutBox::drawNicknameIndex(ms)));
        EXPECT_EQ(first.drawnNickname(), expected);
        EXPECT_EQ(second.drawnNickname(), expected);
        seen.insert(first.drawnNickname());
    }
    // The clock decides: six times of day do not all draw the same name.
    EXPECT_GT(seen.size(), 1);
}

TEST(AboutBoxNicknames, TheRealClockDrawsOneOfTheNames)
{
    TAboutBox box;
    QStringList all;
    for (int i = 0; i < TAboutBox::kNicknameCount; ++i)
        all << QString::fromUtf8(TAboutBox::nickname(i));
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
