/*
 * Finds the places where an English word may be hyphenated, using the system's US English patterns
 * through the hyphen library. The dictionary is loaded once and freed at exit. Each call returns
 * break positions counted in characters from the word's start.
 */
#include "Hyphenation.h"

#include <hyphen.h>

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <memory>

namespace paper {

namespace {

constexpr const char* kPatterns = "/usr/share/hyphen/hyph_en_US.dic";
// TeX's and the patterns' own: "ex-pi", never "e-x".
constexpr qsizetype kLeftMin = 2;
constexpr qsizetype kRightMin = 3;

struct FreeDictionary {
    void operator()(HyphenDict* dictionary) const { hnj_hyphen_free(dictionary); }
};

HyphenDict* patterns()
{
    // The file is loaded on first use only. If it cannot be loaded the pointer stays null, and
    // every word then gets no points.
    static const std::unique_ptr<HyphenDict, FreeDictionary> dictionary(hnj_hyphen_load(kPatterns));
    return dictionary.get();
}

} // namespace

std::vector<qsizetype> hyphenationPoints(QStringView word)
{
    std::vector<qsizetype> points;
    HyphenDict* dictionary = patterns();
    // A word shorter than kLeftMin + kRightMin = 5 letters has no break that leaves two letters
    // before and three after.
    if (dictionary == nullptr || word.size() < kLeftMin + kRightMin)
        return points;
    const QByteArray letters = word.toString().toLower().toLatin1();
    // The library writes one digit per letter into this buffer; it is filled with '0' and made 5
    // bytes longer than the word.
    QByteArray hyphens(letters.size() + 5, '0');
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    if (hnj_hyphen_hyphenate2(dictionary, letters.constData(), static_cast<int>(letters.size()),
                              hyphens.data(), nullptr, &replacements, &positions, &cuts) != 0)
        return points;
    // Patterns of English replace no letters; nothing of these is used.
    if (replacements != nullptr) {
        // The library allocated these arrays for the caller to free, so they are released even
        // though their contents are not read.
        for (qsizetype i = 0; i < letters.size(); ++i)
            std::free(replacements[i]);
        std::free(replacements);
    }
    std::free(positions);
    std::free(cuts);
    // An odd digit after letter i allows a break before letter i + 1. The bounds keep each point
    // between 2 and size − 3; for a 7-letter word only 2, 3 and 4 can come out.
    for (qsizetype i = kLeftMin - 1; i < letters.size() - kRightMin; ++i) {
        if ((hyphens[i] - '0') % 2 == 1)
            points.push_back(i + 1);
    }
    return points;
}

} // namespace paper
