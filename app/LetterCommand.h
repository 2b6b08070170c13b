#pragma once

#include <ostream>
#include <string>
#include <vector>

// dedar-letter: writes one letter from the command line with the same
// checks and messages as the windows.
namespace app {

// Exit statuses of the command.
inline constexpr int kExitWritten = 0;
inline constexpr int kExitCheckFailed = 1;
inline constexpr int kExitBadUsage = 2;
inline constexpr int kExitFileError = 3;

// The character set the terminal speaks, from nl_langinfo(CODESET):
// UTF-8 when the locale names none or only plain ASCII (the "C" locale).
std::string terminalCodeset(const char* langinfoCodeset);

// Runs the command on its arguments (program name excluded), read in
// `codeset`; the letter goes to `out`, messages to `err`, both in
// `codeset`. Writes the letter file in the current directory and returns
// the exit status.
int runLetterCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const char* codeset);

} // namespace app
