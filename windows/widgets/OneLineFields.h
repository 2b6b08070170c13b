#pragma once

class QLineEdit;

// Every answer and name field, and the settings dialog's file name, holds
// one line: no line break nor any other control character (U+0000 to
// U+001F, U+007F) ever reaches a letter file or a file name.
namespace widgets {

// Makes `field` drop control characters from whatever comes in: typed,
// committed by an input method, pasted or dropped. "乌黑\n亮丽" pastes as
// "乌黑亮丽". The answer boxes get it from AnswerEdits; a window installs
// it on its name fields itself.
void keepOnOneLine(QLineEdit* field);

} // namespace widgets
