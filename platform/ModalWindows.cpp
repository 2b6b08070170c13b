/*
 * Shows dialogs modally, and lets one armed driver act on the next dialog from inside its modal
 * loop. The driver waits in a single function-local slot until runModal takes it, so each driver
 * serves one dialog only.
 */
#include "ModalWindows.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

#include <utility>

namespace platform {

namespace {

ModalDriver& pendingDriver()
{
    static ModalDriver driver;
    return driver;
}

} // namespace

int runModal(QDialog& dialog)
{
    // std::exchange empties the slot first, so a dialog opened by the driver itself is not driven
    // again.
    if (ModalDriver driver = std::exchange(pendingDriver(), {})) {
        QPointer<QDialog> target(&dialog);
        QTimer::singleShot(0, &dialog, [target, driver = std::move(driver)] {
            if (target.isNull())
                return;
            driver(*target);
            // A dialog left open would block the caller forever.
            if (!target.isNull() && target->isVisible()) {
                qWarning("runModal: the driver left \"%s\" open; rejecting it",
                         qPrintable(target->windowTitle()));
                target->reject();
            }
        });
    }
    return dialog.exec();
}

void driveNextModal(ModalDriver driver)
{
    pendingDriver() = std::move(driver);
}

bool modalDriverPending()
{
    return static_cast<bool>(pendingDriver());
}

} // namespace platform
