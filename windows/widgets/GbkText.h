#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;

// The bridge between widget text (QString) and the letter core's GBK
// bytes. A character GBK cannot hold becomes "?".
namespace widgets {

std::string toGbk(const QString& text);
QString fromGbk(std::string_view gbk);

// The text of an edit box as GBK, as a command reads it.
std::string gbkText(const QLineEdit* edit);
void setGbkText(QLineEdit* edit, std::string_view gbk);

// Adds to `found` the characters of `text` that toGbk() turns into "?",
// each once (UTF-8, as letters::collectCharactersGbkCannotHold() gives
// them): only those within the first `withinGbkBytes` bytes, for a text
// that is cut there.
void collectCharactersGbkCannotHold(const QString& text, std::vector<std::string>& found,
                                    std::size_t withinGbkBytes = std::string_view::npos);

} // namespace widgets
