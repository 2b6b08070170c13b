#pragma once

#include "letters/DigitalRevolution.h"
#include "letters/Generation.h"
#include "letters/LetterType.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The command line of dedar-letter: which options exist, what each one
// asks, and how the arguments become a letter request.
namespace app {

// The word that names the type on the command line ("traditional", ...).
std::string_view typeWord(letters::LetterType type);

// An option as the help and the manual pages list it (UTF-8): its name,
// the word for its value (empty when it takes none), and what it asks for
// or does.
struct OptionHelp {
    std::string name; // "--hair"
    std::string_view value;
    std::string text;
};

// The options in the order the help lists them: first those every letter
// takes (the names), then each type's answers, then again those of every
// letter (--file, --mode, --help, --version).
struct HelpSection {
    std::optional<letters::LetterType> type; // whose answers; none: every letter's
    std::vector<OptionHelp> options;
};
std::vector<HelpSection> helpSections();

// Arguments that do not make a command line; what() says why, in UTF-8.
// It may quote an argument, control characters and all.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the arguments ask for. Names, file name and answers are GBK.
struct LetterRequest {
    bool help = false;
    bool version = false;
    letters::LetterType type = letters::LetterType::Traditional;
    std::string sender;
    std::string recipient;
    std::optional<std::string> typedFileName; // --file, before ".txt" is added
    letters::FigureMode mode = letters::FigureMode::MainWindow;
    // By option name: "--" and the option of the answer's letters::AnswerField.
    std::map<std::string, std::string, std::less<>> answers;
    // The characters GBK cannot hold (UTF-8, each once): those of the file
    // name, for which it is refused, and those that become "?" in the
    // letter, from the names (as far as they are kept) and the answers.
    std::vector<std::string> fileNameCannotHold;
    std::vector<std::string> letterCannotHold;
};

// Reads the arguments (program name excluded), given in `codeset`.
// Raises UsageError, also for a name or an answer holding a control
// character. "--help" and "--version" end the reading at once.
LetterRequest parseArguments(const std::vector<std::string>& args, const char* codeset);

// The type's answers record; an answer not given is empty.
letters::LetterAnswers answersFor(const LetterRequest& request);

// The one-line synopsis.
std::string_view usageLine();

// Every option beside its question, UTF-8, one per line.
std::string helpText();

// The program's name and version, on one line.
std::string versionText();

} // namespace app
