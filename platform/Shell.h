#pragma once

#include <QString>

#include <functional>

// The shell's "open": a file by its type, a web address or a mailto link.
// Files ending in ".hlp" open in the program's own help window.
namespace platform {

void shellOpen(const QString& target);

// Records the requests instead of opening anything (tests); an empty
// function restores the real shell.
using ShellRecorder = std::function<void(const QString& target)>;
void setShellRecorder(ShellRecorder recorder);

} // namespace platform
