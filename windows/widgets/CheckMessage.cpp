#include "CheckMessage.h"

#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"

namespace widgets {

void showCheckMessage(QWidget* parent, letters::InputCheckResult result)
{
    platform::showWarning(parent, platform::fromGbk(letters::message(result)));
}

} // namespace widgets
