#pragma once

#include "platform/MessageBoxes.h"

#include <QList>

#include <deque>

namespace testing_support {

// Answers the program's message boxes in a test and records each one.
// A box with no answer queued fails the test at once (and is answered
// with its default button, so the program goes on).
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes(); // restores the real boxes

    // Queues the answer for the next box.
    ScriptedBoxes& answer(platform::BoxButton button);
    ScriptedBoxes& answerOk() { return answer(platform::BoxButton::Ok); }
    ScriptedBoxes& answerCancel() { return answer(platform::BoxButton::Cancel); }

    const QList<platform::BoxRequest>& shown() const { return shown_; }
    // Answers queued that no box has taken.
    int unanswered() const { return static_cast<int>(queue_.size()); }
    void clear() { shown_.clear(); }

private:
    std::deque<platform::BoxButton> queue_;
    QList<platform::BoxRequest> shown_;
};

// Checks a box's icon, caption, text and buttons.
void expectBox(const platform::BoxRequest& box, platform::BoxIcon icon, const QString& caption,
               const QString& text, const QList<platform::BoxButton>& buttons);

} // namespace testing_support
