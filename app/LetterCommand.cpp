/*
 * Runs the dedar-letter command from start to finish. It picks the terminal's character set and
 * parses the arguments into a LetterRequest, returning at once on a usage error, help or version.
 * Otherwise it checks the typed file name, then the names, prepares the letter from the request's
 * answers and mode, and writes it to its file while echoing the GBK preview to `out`. Every
 * message goes to `err` through say or sayUtf8, converted from GBK or UTF-8 into that character
 * set. Each path ends in one of the kExit statuses.
 */
#include "LetterCommand.h"

#include "LetterOptions.h"
#include "TerminalText.h"

#include "letters/FileNameRules.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "letters/InputCheckResult.h"
#include "letters/LetterFile.h"
#include "letters/LetterFileTable.h"
#include "letters/LetterNames.h"
#include "letters/UnholdableCharacters.h"

#include <array>
#include <string>
#include <string_view>

namespace app {

namespace {

// Prints GBK text in the terminal's encoding, followed by a line end.
void say(std::ostream& stream, std::string_view gbk, const std::string& codeset)
{
    stream << letters::gbkToCodeset(gbk, codeset.c_str()) << '\n';
}

// The same for UTF-8 text, such as an error's, which may quote what the
// user typed: its control characters never reach the terminal.
void sayUtf8(std::ostream& stream, std::string_view utf8, const std::string& codeset)
{
    stream << letters::utf8ToCodeset(withControlsAsQuestionMarks(utf8), codeset.c_str()) << '\n';
}

} // namespace

std::string terminalCodeset(const char* langinfoCodeset)
{
    // The empty string is listed too, so a null or empty nl_langinfo result also gives UTF-8. For
    // example "C" becomes "UTF-8", while "GBK" is returned unchanged.
    static constexpr std::array<std::string_view, 6> kPlainAscii = {
        "", "ANSI_X3.4-1968", "C", "POSIX", "ASCII", "US-ASCII"};
    const std::string_view named = langinfoCodeset == nullptr ? "" : langinfoCodeset;
    for (std::string_view ascii : kPlainAscii) {
        if (named == ascii)
            return "UTF-8";
    }
    return std::string(named);
}

int runLetterCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const char* codeset)
{
    // The same converted name is used to read the arguments and to write every message, so input
    // and output always agree.
    const std::string charset = terminalCodeset(codeset);
    LetterRequest request;
    try {
        request = parseArguments(args, charset.c_str());
    } catch (const UsageError& error) {
        sayUtf8(err, std::string("dedar-letter: ") + error.what(), charset);
        err << usageLine() << '\n';
        return kExitBadUsage;
    }
    // parseArguments returns as soon as it meets help or version, so the request's other fields
    // are still defaults here and must not be used.
    if (request.help) {
        out << letters::gbkToCodeset(letters::toGbk(helpText()), charset.c_str());
        return kExitWritten;
    }
    if (request.version) {
        out << versionText();
        return kExitWritten;
    }

    letters::LetterFileTable files;
    if (request.typedFileName) {
        // Checked before the GBK rules, which would take its "?" for the
        // question mark they refuse.
        if (!request.fileNameCannotHold.empty()) {
            sayUtf8(err, letters::unholdableFileNameMessage(request.fileNameCannotHold), charset);
            return kExitBadUsage;
        }
        if (!letters::isAcceptableFileName(*request.typedFileName)) {
            say(err, letters::refusedFileNameMessage(), charset);
            return kExitBadUsage;
        }
        // Only a typed name is set. Otherwise files.fileName(request.type) below gives the table's
        // own name for the type.
        files.set(request.type, letters::letterFileName(*request.typedFileName));
    }

    // The names are checked before the letter is prepared, so a stopping result exits with
    // kExitCheckFailed and nothing else is done.
    const auto namesCheck = letters::checkNames(request.sender, request.recipient);
    if (letters::stopsGeneration(namesCheck)) {
        say(err, letters::message(namesCheck), charset);
        return kExitCheckFailed;
    }
    letters::LetterNames names;
    names.store(request.sender, request.recipient);

    const letters::PreparedLetter letter =
        letters::prepareLetter(names, answersFor(request), request.mode);
    // A stopping result is the error; the inconsistency warning comes before
    // the letter it does not stop.
    if (letter.check != letters::InputCheckResult::Ok)
        say(err, letters::message(letter.check), charset);
    // canBeWritten can be true when the check is not Ok: that is the warning case printed just
    // above, and the letter is still written.
    if (!letter.canBeWritten())
        return kExitCheckFailed;
    // Characters that become "?" are reported after any check message and before the file is
    // written.
    if (!request.letterCannotHold.empty())
        sayUtf8(err, letters::questionMarkWarning(request.letterCannotHold), charset);
    try {
        // writeLetter both writes the file and returns the GBK preview. On LetterFileError nothing
        // reaches `out`, and the command exits with kExitFileError.
        const std::string preview = letters::writeLetter(letter, files.fileName(request.type));
        out << letters::gbkToCodeset(preview, charset.c_str());
        out.flush();
        return kExitWritten;
    } catch (const letters::LetterFileError& error) {
        sayUtf8(err, error.what(), charset);
        return kExitFileError;
    }
}

} // namespace app
