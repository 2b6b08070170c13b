#include "ErrorHandler.h"

#include "MessageBoxes.h"

namespace platform {

void handleError(QWidget* owner, const std::exception& error)
{
    // Whatever raised it, the text is UTF-8: nothing to guess.
    showErrorBox(owner, QString::fromUtf8(error.what()));
}

void guarded(QWidget* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        handleError(owner, error);
    } catch (...) {
        showErrorBox(owner, QStringLiteral("出了一个说不清的错，程序接着运行。"));
    }
}

} // namespace platform
