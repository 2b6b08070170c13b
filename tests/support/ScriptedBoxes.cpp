#include "ScriptedBoxes.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedBoxes::ScriptedBoxes()
{
    platform::setBoxAnswerer([this](const platform::BoxRequest& request) {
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

} // namespace testing_support
