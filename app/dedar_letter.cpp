#include "LetterCommand.h"

#include <clocale>
#include <iostream>
#include <langinfo.h>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The arguments and the terminal speak the locale's character set.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = app::runLetterCommand(args, std::cout, std::cerr, nl_langinfo(CODESET));
    std::cout.flush();
    return status;
}
