#pragma once

#include <functional>

class QDialog;

// Dialogs are shown modally through here. Tests arm a driver that runs
// inside the dialog's modal loop.
namespace platform {

// Shows `dialog` modally and returns its result once it closes.
int runModal(QDialog& dialog);

// The next runModal() calls `driver` with the dialog from inside its modal
// loop (zero-delay timer). A dialog the driver leaves open is rejected.
using ModalDriver = std::function<void(QDialog&)>;
void driveNextModal(ModalDriver driver);

// True while a driver is armed that no dialog has taken yet.
bool modalDriverPending();

} // namespace platform
