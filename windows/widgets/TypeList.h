#pragma once

#include "letters/LetterType.h"

#include <optional>

class QComboBox;
class QString;
class QTabWidget;

// The windows' lists of the four letter types: the dialogs' editable
// drop-down lists and the pages of answers, captioned from the core's list.
namespace widgets {

// Fills `list` with the types' captions, in the order of their values,
// and names its edit box: to a screen reader on Linux that box is a text
// field of its own, heard by the list's name or, without one, by the prompt
// the list is the buddy of.
void listLetterTypes(QComboBox* list);

// Titles the pages 0 to 3 of `pages` with the types' captions.
void titleLetterPages(QTabWidget* pages);

// No entry selected, and the text "请选择".
void showChoosePrompt(QComboBox* list);

// The type whose caption the list's text is exactly, chosen or typed; none
// for "请选择" or any other text.
std::optional<letters::LetterType> typeNamedBy(const QComboBox* list);

} // namespace widgets
