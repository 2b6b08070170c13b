// The message box facade: what each helper asks for, and how the real
// QMessageBox answers keys.
#include "platform/MessageBoxes.h"
#include "tests/support/ScriptedBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using platform::BoxButton;
using platform::BoxIcon;

namespace {

// One row for each helper: the call to make with a parent widget, and the icon, caption, text,
// buttons and default button its request must carry.
struct HelperCase {
    const char* name;
    std::function<void(QWidget*)> call;
    BoxIcon icon;
    QString caption;
    QString text;
    QList<BoxButton> buttons;
    BoxButton defaultButton;
};

// Each helper is called with a ScriptedBoxes in scope, so the request is recorded and answered
// instead of shown. The single recorded request is then compared field by field with the row.
TEST(MessageBoxes, EachHelperAsksForItsOwnKindOfBox)
{
    const QList<BoxButton> ok{BoxButton::Ok};
    const QList<BoxButton> okCancel{BoxButton::Ok, BoxButton::Cancel};
    // Only confirm offers Cancel next to Ok and takes a caption and default from the caller. The
    // other four helpers take just the text and choose caption and icon themselves; for example,
    // showPlainMessage gives no icon and the caption "dedar".
    const std::vector<HelperCase> cases = {
        {"warning", [](QWidget* p) { platform::showWarning(p, QStringLiteral("选择错误")); },
         BoxIcon::Warning, QStringLiteral("出错啦！"), QStringLiteral("选择错误"), ok,
         BoxButton::Ok},
        {"information",
         [](QWidget* p) {
             platform::showInformation(p, QStringLiteral("无敌型已经被改为情书.txt"));
         },
         BoxIcon::Information, QStringLiteral("Information"),
         QStringLiteral("无敌型已经被改为情书.txt"), ok, BoxButton::Ok},
        {"plain", [](QWidget* p) { platform::showPlainMessage(p, QStringLiteral("Five")); },
         BoxIcon::None, QStringLiteral("dedar"), QStringLiteral("Five"), ok, BoxButton::Ok},
        {"error",
         [](QWidget* p) { platform::showErrorBox(p, QStringLiteral("Disk full qtx.txt")); },
         BoxIcon::Critical, QStringLiteral("dedar"), QStringLiteral("Disk full qtx.txt"), ok,
         BoxButton::Ok},
        {"confirm with OK default",
         [](QWidget* p) {
             platform::confirm(p, QStringLiteral("真的要退出dedar吗？"),
                               QStringLiteral("确认你的操作"), BoxButton::Ok);
         },
         BoxIcon::Information, QStringLiteral("确认你的操作"),
         QStringLiteral("真的要退出dedar吗？"), okCancel, BoxButton::Ok},
        {"confirm with Cancel default",
         [](QWidget* p) {
             platform::confirm(p, QStringLiteral("真的要建立新的情书吗？"),
                               QStringLiteral("确认你的操作"), BoxButton::Cancel);
         },
         BoxIcon::Information, QStringLiteral("确认你的操作"),
         QStringLiteral("真的要建立新的情书吗？"), okCancel, BoxButton::Cancel},
    };
    QWidget owner;
    for (const HelperCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh answerer for each case keeps one case's recorded requests and queued answers out
        // of the next one.
        testing_support::ScriptedBoxes boxes;
        // One Ok is queued. An unanswered count of 0 afterwards shows the helper used it, which
        // together with the size check means exactly one box.
        boxes.answerOk();
        c.call(&owner);
        // This is an ASSERT and not an EXPECT, because calling front() on an empty list would be
        // invalid.
        ASSERT_EQ(boxes.shown().size(), 1);
        const platform::BoxRequest& box = boxes.shown().front();
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.defaultButton, c.defaultButton);
        // The parent widget passed to the helper must reach the request unchanged.
        EXPECT_EQ(box.parent, &owner);
        EXPECT_EQ(boxes.unanswered(), 0);
    }
}

// Both answers are tried with Cancel as the default, so a true result can only come from an Ok
// answer and never from the default.
TEST(MessageBoxes, ConfirmIsTrueOnlyForOk)
{
    for (BoxButton answer : {BoxButton::Ok, BoxButton::Cancel}) {
        testing_support::ScriptedBoxes boxes;
        boxes.answer(answer);
        const bool confirmed =
            platform::confirm(nullptr, QStringLiteral("真的要清空所有的填空内容吗？"),
                              QStringLiteral("确认你的操作"), BoxButton::Cancel);
        EXPECT_EQ(confirmed, answer == BoxButton::Ok);
    }
}

TEST(MessageBoxes, RemovingTheAnswererRestoresTheRealBoxes)
{
    {
        // The answerer lives in its own block, so its destructor has run before the second showBox
        // is called below.
        testing_support::ScriptedBoxes boxes;
        boxes.answerCancel();
        EXPECT_EQ(platform::showBox({BoxIcon::None,
                                     "a",
                                     "b",
                                     {BoxButton::Ok, BoxButton::Cancel},
                                     BoxButton::Ok,
                                     nullptr}),
                  BoxButton::Cancel);
    }
    // With the script gone a real QMessageBox comes up; answer it by key.
    bool sawRealBox = false;
    // A zero-delay single shot fires once the event loop next turns, and that first happens inside
    // the modal loop of the box shown below. At that point the active modal widget is the real
    // QMessageBox, which Escape then closes.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        sawRealBox = box != nullptr;
        if (box != nullptr)
            QTest::keyClick(box, Qt::Key_Escape);
    });
    // Escape on a box with a Cancel button answers Cancel, the same answer the script gave above,
    // so only sawRealBox tells the two paths apart.
    EXPECT_EQ(
        platform::showBox(
            {BoxIcon::None, "a", "b", {BoxButton::Ok, BoxButton::Cancel}, BoxButton::Ok, nullptr}),
        BoxButton::Cancel);
    EXPECT_TRUE(sawRealBox);
}

// The real box, answered by a key from inside its modal loop.
struct RealBoxCase {
    const char* name;
    QList<BoxButton> buttons;
    BoxButton defaultButton;
    Qt::Key key;
    BoxButton expected;
};

// Each instance shows a real box and presses one key inside its modal loop.
class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, AnswersWithTheButtonTheKeyChooses)
{
    const RealBoxCase& c = GetParam();
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttonTexts;
    // What the box shows is copied before the key is pressed, because the box is gone once showBox
    // returns. ASSERT_NE inside the lambda returns only from the lambda, so without a box no key
    // is sent.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            buttonTexts.append(button->text());
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the focus widget when there is one, so it takes the path a user's
        // keypress would.
        QTest::keyClick(focus != nullptr ? focus : box, c.key);
    });
    platform::BoxRequest request;
    request.icon = BoxIcon::Warning;
    request.caption = QStringLiteral("出错啦！");
    request.text = QStringLiteral("文件名不能空格");
    request.buttons = c.buttons;
    request.defaultButton = c.defaultButton;
    EXPECT_EQ(platform::showBox(request), c.expected);
    EXPECT_EQ(caption, request.caption);
    EXPECT_EQ(text, request.text);
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Only the number of buttons is checked, not their texts.
    EXPECT_EQ(buttonTexts.size(), c.buttons.size());
}

// Each instance is reported under its name field. In the last case Escape on a box with only Ok
// still answers Ok.
INSTANTIATE_TEST_SUITE_P(Keys, RealMessageBox,
                         ::testing::Values(RealBoxCase{"EnterTakesOkDefault",
                                                       {BoxButton::Ok, BoxButton::Cancel},
                                                       BoxButton::Ok,
                                                       Qt::Key_Return,
                                                       BoxButton::Ok},
                                           RealBoxCase{"EnterTakesCancelDefault",
                                                       {BoxButton::Ok, BoxButton::Cancel},
                                                       BoxButton::Cancel,
                                                       Qt::Key_Return,
                                                       BoxButton::Cancel},
                                           RealBoxCase{"EscapeIsCancel",
                                                       {BoxButton::Ok, BoxButton::Cancel},
                                                       BoxButton::Ok,
                                                       Qt::Key_Escape,
                                                       BoxButton::Cancel},
                                           RealBoxCase{"EscapeIsOkWithoutCancel",
                                                       {BoxButton::Ok},
                                                       BoxButton::Ok,
                                                       Qt::Key_Escape,
                                                       BoxButton::Ok}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
