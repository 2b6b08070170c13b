// The settings dialog for a keyboard user and a screen reader.

#include "windows/Unit4.h"

#include "AccessibleNames.h"
#include "letters/LetterFileTable.h"
#include "tests/support/Accessibility.h"
#include "tests/support/Typing.h"

#include <QComboBox>

#include <gtest/gtest.h>

using testing_support::child;

namespace {

TEST(SettingsAccessibility, TheListTheFieldAndTheButtonsAreHeardByTheirPrompts)
{
    letters::LetterFileTable table;
    TForm4 dialog(table);
    dialog.show();
    accessible_names::expectNames(&dialog, {
                                               {"Edit1", QStringLiteral("改为：")},
                                               {"Button1", QStringLiteral("确定")},
                                               {"Button2", QStringLiteral("取消")},
                                           });
    // The type list is labelled by its prompt, then by its group; on Linux
    // its own name is its text.
    EXPECT_EQ(testing_support::accessibleLabels(child<QWidget>(&dialog, "ComboBox1")),
              QStringList({QStringLiteral("类型："), QStringLiteral("文件名")}));
    // Its own edit box, a text field of its own there, is heard by the
    // prompt.
    EXPECT_EQ(testing_support::accessibleTextFieldNames(child<QWidget>(&dialog, "ComboBox1")),
              QStringList{QStringLiteral("类型：")});
}

TEST(SettingsTabOrder, GoesFromTheListToTheNameToTheButtons)
{
    letters::LetterFileTable table;
    TForm4 dialog(table);
    dialog.show();
    EXPECT_EQ(testing_support::tabChain(child<QComboBox>(&dialog, "ComboBox1")),
              QStringList({"ComboBox1", "Edit1", "Button1", "Button2"}));
}

} // namespace
