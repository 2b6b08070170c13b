#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <utility>

// The general error handler: every event handler runs through guarded(),
// so an error shows its text in the error box and the program carries on
// with the next event. No exception ever crosses Qt code.
namespace platform {

// Runs `handler`; any exception is shown by the error handler.
void guarded(QWidget* owner, const std::function<void()>& handler);

// Shows the error's text, which every error of the program carries as
// UTF-8.
void handleError(QWidget* owner, const std::exception& error);

// Connects `signal` of `sender` to `handler`, run through guarded().
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onEvent(Sender* sender, Signal signal, QWidget* owner, Handler handler)
{
    return QObject::connect(sender, signal, owner,
                            [owner, handler = std::move(handler)] { guarded(owner, handler); });
}

} // namespace platform
