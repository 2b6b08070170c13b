#pragma once

#include "letters/LetterType.h"

#include <optional>

class QComboBox;

// The dialogs' editable lists of the four letter types.
namespace platform {

// No entry selected, and the text "请选择".
void showChoosePrompt(QComboBox* list);

// The type whose caption the list's text is exactly, chosen or typed; none
// for "请选择" or any other text.
std::optional<letters::LetterType> typeNamedBy(const QComboBox* list);

} // namespace platform
