#pragma once

#include "LetterType.h"

#include <array>
#include <string>
#include <string_view>

namespace letters {

// The four output file names, one per letter type: bare GBK names of at
// most 80 bytes. Starts with the defaults.
class LetterFileTable {
public:
    LetterFileTable();

    void resetToDefaults();
    // Stores `fileNameGbk` cut to 80 bytes at a whole character.
    void set(LetterType type, std::string_view fileNameGbk);
    const std::string& fileName(LetterType type) const;

private:
    std::array<std::string, kLetterTypeCount> names_;
};

} // namespace letters
