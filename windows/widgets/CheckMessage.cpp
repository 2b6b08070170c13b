/*
 * Looks up a check result's GBK message and shows it, decoded, as a warning.
 */
#include "CheckMessage.h"

#include "platform/MessageBoxes.h"
#include "windows/widgets/GbkText.h"

namespace widgets {

void showCheckMessage(QWidget* parent, letters::InputCheckResult result)
{
    platform::showWarning(parent, widgets::fromGbk(letters::message(result)));
}

} // namespace widgets
