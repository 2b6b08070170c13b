#pragma once

#include "letters/InputCheckResult.h"

class QWidget;

namespace widgets {

// Shows the message of a check result in a warning box.
void showCheckMessage(QWidget* parent, letters::InputCheckResult result);

} // namespace widgets
