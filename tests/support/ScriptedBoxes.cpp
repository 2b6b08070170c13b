/*
 * Answers the program's message boxes through platform::setBoxAnswerer with a queue of buttons set
 * up by the test. Each request is recorded first, then takes the oldest queued answer. The
 * answerer captures this, and the destructor hands back an empty function so no box reaches a
 * destroyed object.
 */
#include "ScriptedBoxes.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedBoxes::ScriptedBoxes()
{
    platform::setBoxAnswerer([this](const platform::BoxRequest& request) {
        // Recorded before answering, so an unexpected box still appears in shown().
        shown_.append(request);
        if (queue_.empty()) {
            ADD_FAILURE() << "unexpected message box \"" << request.caption.toStdString()
                          << "\": " << request.text.toStdString();
            return request.defaultButton;
        }
        platform::BoxButton button = queue_.front();
        queue_.pop_front();
        return button;
    });
}

ScriptedBoxes::~ScriptedBoxes()
{
    platform::setBoxAnswerer({});
}

ScriptedBoxes& ScriptedBoxes::answer(platform::BoxButton button)
{
    queue_.push_back(button);
    return *this;
}

void expectBox(const platform::BoxRequest& box, platform::BoxIcon icon, const QString& caption,
               const QString& text, const QList<platform::BoxButton>& buttons)
{
    EXPECT_EQ(box.icon, icon) << text.toStdString();
    EXPECT_EQ(box.caption, caption) << text.toStdString();
    // This check needs no extra message: its failure prints the text itself.
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.buttons, buttons) << text.toStdString();
}

} // namespace testing_support
