#include "ErrorHandler.h"

#include "GbkText.h"
#include "MessageBoxes.h"

namespace platform {

void handleError(QWidget* owner, const std::exception& error)
{
    showErrorBox(owner, errorText(error));
}

void guarded(QWidget* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        handleError(owner, error);
    } catch (...) {
        showErrorBox(owner, QStringLiteral("Unknown error"));
    }
}

} // namespace platform
