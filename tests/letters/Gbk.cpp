// The CP936 codec and the byte-limit cut.
#include "letters/Gbk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using letters::cutGbk;
using letters::fromGbk;
using letters::toGbk;

// U+FFFD encoded as UTF-8, which fromGbk puts in place of each piece that fails to decode.
const std::string kReplacement = "\xEF\xBF\xBD";

struct Conversion {
    const char* label;
    std::string input;
    std::string expected;
};

// toGbk writes one '?' for each character it cannot encode, so a four-byte emoji becomes a single
// '?'. Malformed UTF-8 gives one '?' per byte: a cut-short sequence of two bytes gives two, the
// overlong slash two, and the encoded surrogate three. So the overlong form is not read as '/'.
TEST(Codec, Utf8ToGbkKeepsEverythingItCanAndMarksTheRest)
{
    const std::vector<Conversion> cases = {
        {"empty", "", ""},
        {"ascii and line ends", "Dear Li\r\n", "Dear Li\r\n"},
        {"chinese", "情书", "\xC7\xE9\xCA\xE9"},
        {"full-width punctuation", "，！", "\xA3\xAC\xA3\xA1"},
        {"pinyin letter", "é", "\xA8\xA6"},
        {"hangul is not in the code page", "a한b", "a?b"},
        {"four-byte character", "情😀书", "\xC7\xE9?\xCA\xE9"},
        {"stray continuation byte", "a\x80z", "a?z"},
        {"invalid lead byte", "a\xFF\xFEz", "a??z"},
        {"sequence cut short inside", "\xE4\xBDx", "??x"},
        {"sequence cut short at the end", "ab\xE4\xBD", "ab??"},
        {"overlong slash", "\xC0\xAF/",
         "??"
         "/"},
        {"encoded surrogate", "\xED\xA0\x80!",
         "???"
         "!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toGbk(c.input), c.expected) << c.label;
}

// fromGbk writes one replacement per fault and keeps going. A lead byte followed by a byte that
// cannot trail yields U+FFFD, and that following byte is decoded again on its own. A well-formed
// but unassigned pair is consumed whole, giving one U+FFFD. A second byte of 0x5C decodes as part
// of its character.
TEST(Codec, GbkToUtf8ReplacesWhatDoesNotDecodeAndCarriesOn)
{
    const std::vector<Conversion> cases = {
        {"empty", "", ""},
        {"chinese and ascii", "\xC7\xE9\xCA\xE9.txt", "情书.txt"},
        {"lead byte at the end", "a\x81", "a" + kReplacement},
        {"lead byte before a blank", "\x81 b", kReplacement + " b"},
        {"byte that is never valid", "x\xFFy", "x" + kReplacement + "y"},
        {"well-formed but unassigned pair", "\xA1\x40z", kReplacement + "z"},
        {"two faults in a row", "\xFF\xFF", kReplacement + kReplacement},
        {"trail byte that is a backslash", "\xD5\x5C", "誠"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromGbk(c.input), c.expected) << c.label;
}

// Tries every lead from 0x81 to 0xFE with every trail from 0x40 to 0xFE except 0x7F. Each pair
// that decodes must encode back to the same two bytes. The final count rules out a codec that
// decodes almost nothing and so passes the loop trivially.
TEST(Codec, EveryDoubleByteCharacterSurvivesTheRoundTrip)
{
    int decoded = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = fromGbk(pair);
            if (utf8 == kReplacement)
                continue;
            ++decoded;
            ASSERT_EQ(toGbk(utf8), pair) << std::hex << lead << ' ' << trail;
        }
    }
    // GBK assigns a little over 21,000 double-byte characters.
    EXPECT_GT(decoded, 21000);
}

// Conversions through a named character set turn what the target cannot hold into '?', and an
// unknown name throws std::invalid_argument. GB18030 holds the emoji in four bytes. Decoding a
// stray 0xFF here gives '?', not the U+FFFD fromGbk writes.
TEST(Codec, ConvertsToAndFromANamedCharacterSet)
{
    const std::string letter = "\xC7\xE9\xCA\xE9 ok";
    EXPECT_EQ(letters::gbkToCodeset(letter, "UTF-8"), "情书 ok");
    EXPECT_EQ(letters::gbkToCodeset(letter, "GB18030"), letter);
    EXPECT_EQ(letters::gbkToCodeset(letter, "ISO-8859-1"), "?? ok");
    EXPECT_EQ(letters::gbkToCodeset("a\xFF"
                                    "b",
                                    "ISO-8859-1"),
              "a?b");

    EXPECT_EQ(letters::codesetToGbk("caf\xE9", "ISO-8859-1"), "caf\xA8\xA6");
    EXPECT_EQ(letters::codesetToGbk("情书", "UTF-8"), letter.substr(0, 4));
    EXPECT_EQ(letters::codesetToGbk("a\xFF"
                                    "b",
                                    "UTF-8"),
              "a?b");
    EXPECT_EQ(letters::codesetToGbk("\xC7\xE9", "GB18030"), "\xC7\xE9");

    EXPECT_EQ(letters::utf8ToCodeset("情书😀", "GB18030"), "\xC7\xE9\xCA\xE9\x94\x39\xFC\x36");
    EXPECT_EQ(letters::utf8ToCodeset("情书 ok", "ISO-8859-1"), "?? ok");
    EXPECT_EQ(letters::codesetToUtf8("caf\xE9", "ISO-8859-1"), "café");
    EXPECT_EQ(letters::codesetToUtf8("\xC7\xE9\xFF", "GBK"), "情?");

    EXPECT_THROW(letters::gbkToCodeset(letter, "NO-SUCH-CHARSET"), std::invalid_argument);
}

// What becomes "?" is named, each character once, in the order it comes;
// a "?" typed as such and a stray byte are not.
TEST(Codec, NamesTheCharactersGbkCannotHold)
{
    // found grows across calls and never repeats a character. withinGbkBytes counts only
    // characters whose '?' falls before that many bytes of GBK output. Here 刘 fills bytes 0 and 1,
    // 䶮 becomes byte 2 and the emoji byte 3, so a limit of 3 finds only 䶮, and a limit of 2 finds
    // nothing.
    struct Case {
        const char* label;
        std::vector<std::string> texts;
        std::size_t withinGbkBytes;
        std::vector<std::string> expected;
    };
    constexpr std::size_t kAll = std::string_view::npos;
    const std::vector<Case> cases = {
        {"all held", {"情书 ok?"}, kAll, {}},
        {"extension A and an emoji", {"刘䶮😀"}, kAll, {"䶮", "😀"}},
        {"each once, across texts", {"😀a😀", "한😀"}, kAll, {"😀", "한"}},
        {"stray bytes are no characters",
         {"a\xFF\x80"
          "b"},
         kAll,
         {}},
        // "刘" is bytes 0 and 1, the first "?" byte 2, the second byte 3.
        {"within the bytes kept", {"刘䶮😀"}, 3, {"䶮"}},
        {"cut before it", {"刘䶮"}, 2, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const std::string& text : c.texts)
            letters::collectCharactersGbkCannotHold(text, found, c.withinGbkBytes);
        EXPECT_EQ(found, c.expected) << c.label;
    }
    // The characters named are those toGbk() turned into "?".
    EXPECT_EQ(toGbk("刘䶮😀"), "\xC1\xF5??");
}

// Each case gives GBK input, a byte limit and the prefix cutGbk must return.
struct Cut {
    const char* label;
    std::string gbk;
    std::size_t maxBytes;
    std::string expected;
};

// cutGbk keeps the longest prefix within maxBytes that does not end inside a double-byte
// character. "a" plus 40 pairs is 81 bytes; a cut at 80 would split the last pair, so 79 bytes
// remain. A 0x5C after a lead byte counts as that character's second byte. A lead byte with no
// valid byte after it counts as one whole byte.
TEST(Codec, CutFallsBackToTheLastWholeCharacter)
{
    const std::string qing = "\xC7\xE9";
    const std::string shu = "\xCA\xE9";
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += qing;
    const std::vector<Cut> cases = {
        {"short enough", "abc", 80, "abc"},
        {"ascii", "abcdef", 4, "abcd"},
        {"nothing", "abc", 0, ""},
        {"whole characters fit", qing + shu, 4, qing + shu},
        {"would split the second character", qing + shu, 3, qing},
        {"would split the first character", qing, 1, ""},
        {"odd offset", "a" + qing + shu, 4, "a" + qing},
        {"81 bytes to 80", "a" + forty, 80, "a" + forty.substr(0, 78)},
        {"80 bytes stay", forty, 80, forty},
        {"backslash as trail byte", "x\xD5\x5C", 2, "x"},
        {"lone lead byte at the end", "a\x81", 2, "a\x81"},
        {"lead byte before a non-trail byte", "\x81 ", 1, "\x81"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutGbk(c.gbk, c.maxBytes), c.expected) << c.label;
}

// All 256 byte values are checked, so both ends of 0x81 to 0xFE and the bytes just outside them
// are covered.
TEST(Codec, LeadBytesAre81ToFE)
{
    for (int byte = 0; byte <= 0xFF; ++byte)
        EXPECT_EQ(letters::isGbkLeadByte(static_cast<unsigned char>(byte)),
                  byte >= 0x81 && byte <= 0xFE)
            << byte;
}

} // namespace
