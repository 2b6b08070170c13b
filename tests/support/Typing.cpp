#include "Typing.h"

#include "harness/UiDriving.h"

namespace testing_support {

void typeText(QWidget* widget, const QString& text)
{
    ui_driving::typeText(widget, text);
}

void click(QWidget* widget)
{
    ui_driving::click(widget);
}

} // namespace testing_support
