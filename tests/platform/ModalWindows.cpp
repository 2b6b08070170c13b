// Dialogs shown modally, driven from inside their modal loop.
#include "platform/ModalWindows.h"
#include "tests/support/Typing.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small dialog with an edit box and an OK button, as the windows have.
class NameDialog : public QDialog {
public:
    // The edit and the button are children of the dialog, which owns them. A click on ok accepts
    // the dialog, and that ends runModal with Accepted.
    NameDialog()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("确定"), this);
        layout->addWidget(edit);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QLineEdit* edit;
    QPushButton* ok;
};

// driveNextModal arms a driver that runModal hands the shown dialog to. The driver types and
// clicks as a user would.
TEST(ModalWindows, ADriverRunsInsideTheModalLoop)
{
    NameDialog dialog;
    bool wasModal = false;
    platform::driveNextModal([&](QDialog& shown) {
        EXPECT_EQ(&shown, &dialog);
        wasModal = shown.isVisible() && shown.isModal();
        testing_support::typeText(dialog.edit, QStringLiteral("小芳"));
        testing_support::click(dialog.ok);
    });
    // The driver stays pending until some runModal takes it, and none is left once it has run.
    EXPECT_TRUE(platform::modalDriverPending());
    EXPECT_EQ(platform::runModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.edit->text(), QStringLiteral("小芳"));
    EXPECT_FALSE(platform::modalDriverPending());
}

// The driver runs once and neither accepts nor rejects. runModal still returns Rejected, and the
// dialog ends hidden.
TEST(ModalWindows, ADialogTheDriverLeavesOpenIsRejected)
{
    NameDialog dialog;
    int runs = 0;
    platform::driveNextModal([&](QDialog&) { ++runs; });
    EXPECT_EQ(platform::runModal(dialog), QDialog::Rejected);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(dialog.isVisible());
}

// The first runModal uses up the first driver. The second dialog must get only the driver armed
// after that, and nothing may stay pending.
TEST(ModalWindows, EachDriverIsTakenByOneDialogOnly)
{
    NameDialog first;
    NameDialog second;
    int firstRuns = 0;
    platform::driveNextModal([&](QDialog& shown) {
        ++firstRuns;
        EXPECT_EQ(&shown, &first);
        shown.accept();
    });
    EXPECT_EQ(platform::runModal(first), QDialog::Accepted);

    // A new driver armed for the second showing drives it, not the first one's.
    platform::driveNextModal([&](QDialog& shown) {
        EXPECT_EQ(&shown, &second);
        shown.reject();
    });
    EXPECT_EQ(platform::runModal(second), QDialog::Rejected);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_FALSE(platform::modalDriverPending());
}

// The outer driver arms a second driver and runs the inner dialog itself. The second driver must
// go to the inner dialog, and the outer dialog is accepted only after the inner runModal returns.
TEST(ModalWindows, ADriverMayOpenANestedDialog)
{
    NameDialog outer;
    NameDialog inner;
    bool innerRan = false;
    platform::driveNextModal([&](QDialog&) {
        platform::driveNextModal([&](QDialog& shown) {
            innerRan = &shown == &inner;
            shown.accept();
        });
        EXPECT_EQ(platform::runModal(inner), QDialog::Accepted);
        outer.accept();
    });
    EXPECT_EQ(platform::runModal(outer), QDialog::Accepted);
    EXPECT_TRUE(innerRan);
}

} // namespace
