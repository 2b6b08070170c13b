#pragma once

#include <QString>

#include <exception>
#include <string>
#include <string_view>

class QLineEdit;

// The bridge between widget text (QString) and the letter core's GBK
// bytes. A character GBK cannot hold becomes "?".
//
// It is the one file of the platform layer that includes letters/: every
// widget that shows or reads GBK text goes through it, the platform's own
// error handler included (a letter's file error carries GBK text), so it
// sits below all of them rather than beside the windows.
namespace platform {

std::string toGbk(const QString& text);
QString fromGbk(std::string_view gbk);

// The text of an edit box as GBK, as a command reads it.
std::string gbkText(const QLineEdit* edit);
void setGbkText(QLineEdit* edit, std::string_view gbk);

// The text of an error, decoded by what raised it: the letter core's
// errors are GBK, any other is in the locale's encoding (UTF-8).
QString errorText(const std::exception& error);

} // namespace platform
