// What every letter shares: types, names, file names, check messages and
// the frame around the body.
#include "letters/Generation.h"
#include "letters/InputCheckResult.h"
#include "letters/LetterFileTable.h"
#include "letters/LetterFrame.h"
#include "letters/LetterNames.h"
#include "letters/LetterType.h"

#include "harness/SampleLetters.h"
#include "tests/support/GbkLiteral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using letters::InputCheckResult;
using letters::LetterType;
using testing_support::gbk;

// n copies of a character, as GBK.
std::string repeated(const std::string& utf8, int n)
{
    // Gives an empty string when n is zero or less.
    std::string out;
    for (int i = 0; i < n; ++i)
        out += gbk(utf8);
    return out;
}

// Indices run from 0 to 3 in this order; letterTypeAt returns no type for anything outside that
// range, such as -1, 4 or 5.
TEST(LetterType, CaptionsDefaultFilesAndIndices)
{
    struct Case {
        LetterType type;
        int index;
        const char* caption;
        const char* fileName;
    };
    const std::vector<Case> cases = {
        {LetterType::Traditional, 0, "传统型", "qtx.txt"},
        {LetterType::DigitalRevolution, 1, "数码革命型", "smx.txt"},
        {LetterType::RadioWave, 2, "电波篇", "dbx.txt"},
        {LetterType::Invincible, 3, "无敌型", "wdx.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(letters::caption(c.type), gbk(c.caption)) << c.index;
        EXPECT_EQ(letters::defaultFileName(c.type), c.fileName) << c.index;
        EXPECT_EQ(letters::letterTypeAt(c.index), c.type) << c.index;
    }
    for (int index : {-1, 4, 5})
        EXPECT_EQ(letters::letterTypeAt(index), std::nullopt) << index;
}

// Both names are cut to at most 80 bytes without splitting a GBK character and are otherwise kept
// as typed, blanks and quotes included. For example, 41 Chinese characters are 82 bytes and keep
// 40. An "a" before 40 of them makes 81 bytes; cutting at 80 would halve the last character, so 39
// are kept, 79 bytes in all.
TEST(LetterNames, StoresBothNamesCutToEightyBytesAtAWholeCharacter)
{
    struct Case {
        const char* label;
        std::string typed;
        std::string stored;
    };
    const std::string eightyAscii(80, 'a');
    const std::vector<Case> cases = {
        {"short", gbk("小芳"), gbk("小芳")},
        {"blanks are a name", "  ", "  "},
        {"quotes and commas unchanged", " \"a,b\" ", " \"a,b\" "},
        {"80 bytes fit", eightyAscii, eightyAscii},
        {"81 ascii bytes", eightyAscii + "b", eightyAscii},
        {"41 chinese characters", repeated("爱", 41), repeated("爱", 40)},
        {"odd start, character over the limit", "a" + repeated("爱", 40), "a" + repeated("爱", 39)},
    };
    for (const auto& c : cases) {
        letters::LetterNames names;
        names.store(c.typed, c.typed);
        EXPECT_EQ(names.sender(), c.stored) << c.label;
        EXPECT_EQ(names.recipient(), c.stored) << c.label;
    }
}

// A second store replaces both names, even with an empty recipient.
TEST(LetterNames, StoringAgainReplacesBoth)
{
    letters::LetterNames names;
    names.store("first", "second");
    names.store("a", "");
    EXPECT_EQ(names.sender(), "a");
    EXPECT_EQ(names.recipient(), "");
}

// Every type starts at its default file name, and set changes only the entry it names. A name of
// 79 q's and one Chinese character is 81 bytes and is stored as the 79 q's, the same
// whole-character cut at 80 bytes as for names.
TEST(LetterFileTable, StartsWithTheDefaultsAndChangesOneEntryAtATime)
{
    letters::LetterFileTable table;
    for (LetterType type : letters::kAllLetterTypes)
        EXPECT_EQ(table.fileName(type), letters::defaultFileName(type));

    table.set(LetterType::Invincible, gbk("情书.txt"));
    table.set(LetterType::Traditional, std::string(79, 'q') + gbk("爱"));
    EXPECT_EQ(table.fileName(LetterType::Invincible), gbk("情书.txt"));
    EXPECT_EQ(table.fileName(LetterType::Traditional), std::string(79, 'q'));
    EXPECT_EQ(table.fileName(LetterType::DigitalRevolution), "smx.txt");
    EXPECT_EQ(table.fileName(LetterType::RadioWave), "dbx.txt");

    // resetToDefaults brings every entry back, the changed ones included.
    table.resetToDefaults();
    for (LetterType type : letters::kAllLetterTypes)
        EXPECT_EQ(table.fileName(type), letters::defaultFileName(type));
}

// Ok has an empty message. Inconsistent has a message but does not stop generation, so only
// NamesMissing, Incomplete and NotANumber stop it.
TEST(InputCheckResult, MessagesAndWhichResultsStop)
{
    struct Case {
        InputCheckResult result;
        const char* message;
        bool stops;
    };
    const std::vector<Case> cases = {
        {InputCheckResult::Ok, "", false},
        {InputCheckResult::NamesMissing, "还没有写名字嘛！不要那么粗心哟！", true},
        {InputCheckResult::Incomplete, "还没有填完！不要那么粗心哟！", true},
        {InputCheckResult::NotANumber, "要求填数字！不要那么粗心哟！", true},
        {InputCheckResult::Inconsistent, "要求填真实的数据！要对她诚实！", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(letters::message(c.result), gbk(c.message)) << c.message;
        EXPECT_EQ(letters::stopsGeneration(c.result), c.stops) << c.message;
    }
}

// A name counts as missing only when it is empty; a single blank passes.
TEST(InputCheckResult, OnlyAnEmptyNameIsMissing)
{
    struct Case {
        std::string sender;
        std::string recipient;
        InputCheckResult expected;
    };
    const std::vector<Case> cases = {
        {"a", "b", InputCheckResult::Ok},          {" ", " ", InputCheckResult::Ok},
        {"", "b", InputCheckResult::NamesMissing}, {"a", "", InputCheckResult::NamesMissing},
        {"", "", InputCheckResult::NamesMissing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(letters::checkNames(c.sender, c.recipient), c.expected)
            << '"' << c.sender << "\" \"" << c.recipient << '"';
}

// Traditional opens with "  Dear " and the other two styles with 亲爱的. The closings differ only in
// the indent before 爱你的，, and each ends with the sender after 12 blanks.
TEST(LetterFrame, OpeningAndClosingOfEachStyle)
{
    using letters::FrameStyle;
    struct Case {
        FrameStyle style;
        const char* opening;
        const char* closing;
    };
    const std::vector<Case> cases = {
        {FrameStyle::Traditional, "  Dear 小芳\r\n", "  爱你的，\r\n            阿强\r\n"},
        {FrameStyle::Chinese, "亲爱的小芳\r\n", "  爱你的，\r\n            阿强\r\n"},
        {FrameStyle::Invincible, "亲爱的小芳\r\n", "           爱你的，\r\n            阿强\r\n"},
    };
    letters::LetterNames names;
    names.store(gbk("阿强"), gbk("小芳"));
    for (const auto& c : cases) {
        letters::LetterBuffer opening;
        letters::writeFrameOpening(opening, c.style, names);
        EXPECT_EQ(opening.bytes(), gbk(c.opening)) << c.opening;
        letters::LetterBuffer closing;
        letters::writeFrameClosing(closing, c.style, names);
        EXPECT_EQ(closing.bytes(), gbk(c.closing)) << c.closing;
    }
}

// An empty recipient leaves "  Dear " directly before CR LF, and the blanks around the sender are
// kept. Opening and closing of different styles can share one buffer.
TEST(LetterFrame, NamesGoInByteForByte)
{
    letters::LetterNames names;
    names.store(gbk(" 阿强 "), "");
    letters::LetterBuffer buffer;
    letters::writeFrameOpening(buffer, letters::FrameStyle::Traditional, names);
    letters::writeFrameClosing(buffer, letters::FrameStyle::Chinese, names);
    EXPECT_EQ(buffer.bytes(),
              "  Dear \r\n" + gbk("  爱你的，\r\n") + std::string(12, ' ') + gbk(" 阿强 \r\n"));
}

// The page finds the salutation, the closing and the signature by their
// place: in every letter they are the first, second-to-last and last line.
TEST(LetterFrame, EveryLetterHasItsFrameLinesWhereTheirRolesSayTheyAre)
{
    for (const auto& entry : letters::kLetterTypes) {
        SCOPED_TRACE(entry.word);
        const letters::PreparedLetter letter =
            letters::prepareLetter(sample_letters::names(), sample_letters::answers(entry.type),
                                   letters::FigureMode::MainWindow);
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < letter.bytes.size();) {
            const std::size_t end = letter.bytes.find("\r\n", at);
            lines.push_back(letter.bytes.substr(at, end - at));
            at = end + 2;
        }
        // With four or more lines, at least one body line sits between the salutation and the
        // closing.
        ASSERT_GE(lines.size(), 4u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const letters::LineRole role = letters::roleOfLine(i, lines.size());
            const bool dear = lines[i].find("Dear ") != std::string::npos ||
                              lines[i].rfind(gbk("亲爱的"), 0) == 0;
            const bool closing = lines[i].find(gbk("爱你的，")) != std::string::npos;
            const bool signature = lines[i] == std::string(12, ' ') + gbk("小明");
            EXPECT_EQ(role == letters::LineRole::Salutation, i == 0 && dear) << i;
            EXPECT_EQ(role == letters::LineRole::Closing, closing) << i;
            EXPECT_EQ(role == letters::LineRole::Signature, signature) << i;
        }
    }
}

TEST(LetterFrame, ALetterTooShortForItsFrameStillHasASalutationAndASignature)
{
    using letters::LineRole;
    EXPECT_EQ(letters::roleOfLine(0, 1), LineRole::Salutation);
    EXPECT_EQ(letters::roleOfLine(0, 2), LineRole::Salutation);
    EXPECT_EQ(letters::roleOfLine(1, 2), LineRole::Signature);
    EXPECT_EQ(letters::roleOfLine(1, 3), LineRole::Closing);
    EXPECT_EQ(letters::roleOfLine(1, 4), LineRole::Body);
}

} // namespace
