/*
 * Shows the GBK message of an input-check result, converted to a QString, in a warning box.
 */
#include "CheckMessage.h"

#include "GbkText.h"
#include "MessageBoxes.h"

namespace platform {

void showCheckMessage(QWidget* parent, letters::InputCheckResult result)
{
    showWarning(parent, fromGbk(letters::message(result)));
}

} // namespace platform
