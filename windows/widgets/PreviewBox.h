#pragma once

#include <string_view>

class QPlainTextEdit;

namespace widgets {

// Reads "./" + the file name and shows its whole content, decoded from
// GBK, in the preview box, replacing what was there. A file that cannot
// be opened raises letters::LetterFileError and leaves the box as it was.
void loadPreviewFile(QPlainTextEdit* memo, std::string_view fileNameGbk);

// Shows letter bytes already read (GBK, CR LF) in the preview box.
void showPreviewText(QPlainTextEdit* memo, std::string_view letterGbk);

// Styles a preview box: tooltip background colour, vertical scroll bar.
void stylePreviewBox(QPlainTextEdit* memo, bool readOnly);

} // namespace widgets
