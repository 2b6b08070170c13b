/*
 * Checks the "radio wave" letter that compose builds from two names and four answers: its 32-line
 * layout, where each answer lands, and that a file written through prepareLetter and writeLetter
 * holds the same bytes as composing into a buffer. Most checks compare against a reference
 * composed from the sample answers rather than against literal song text. Lines are split by
 * letterLines and numbered from one in messages, hence the frequent number - 1.
 */
#include "letters/RadioWave.h"
#include "harness/SampleLetters.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/LetterLines.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using letters::InputCheckResult;
using letters::RadioWaveAnswers;
using testing_support::endsWith;
using testing_support::gbk;
using testing_support::letterLines;
using testing_support::startsWith;

letters::LetterNames daWeiAndXiaoMei()
{
    letters::LetterNames n;
    // The first name becomes the signature on the last line, and the second name appears in the
    // greeting on the first line.
    n.store(gbk("大伟"), gbk("小美"));
    return n;
}

std::string composedRadioWave(const RadioWaveAnswers& answers)
{
    letters::LetterBuffer buffer;
    letters::compose(buffer, daWeiAndXiaoMei(), answers);
    return buffer.bytes();
}

// One-based numbers of the lines that must be empty: every odd line from 3 to 29.
const std::set<std::size_t> kEmptyLines = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};

TEST(RadioWaveLetter, LayoutOfTheSong)
{
    const std::string bytes = composedRadioWave(sample_letters::radioWave());
    // A '?' in the output would mean a character GBK could not hold was replaced.
    EXPECT_EQ(bytes.find('?'), std::string::npos) << "a character GBK cannot hold";
    // "\xEF\xBF\xBD" is UTF-8 for U+FFFD, which would show a byte sequence that fromGbk could not
    // decode.
    EXPECT_EQ(letters::fromGbk(bytes).find("\xEF\xBF\xBD"), std::string::npos);

    const auto lines = letterLines(bytes);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], gbk("亲爱的小美"));
    EXPECT_EQ(lines[30], gbk("  爱你的，"));
    EXPECT_EQ(lines[31], std::string(12, ' ') + gbk("大伟"));
    for (std::size_t number = 2; number <= 30; ++number) {
        const std::string& line = lines[number - 1];
        if (kEmptyLines.count(number)) {
            EXPECT_EQ(line, "") << "line " << number;
        } else {
            ASSERT_FALSE(line.empty()) << "line " << number;
            EXPECT_NE(line[0], ' ') << "song lines are not indented: line " << number;
        }
    }
    EXPECT_TRUE(endsWith(lines[1], " ")) << lines[1];
    EXPECT_FALSE(endsWith(lines[1], "  ")) << lines[1];
}

TEST(RadioWaveLetter, RefrainRepeatsAndGainsInterjectionsInTheMiddle)
{
    const auto lines = letterLines(composedRadioWave(sample_letters::radioWave()));
    ASSERT_EQ(lines.size(), 32u);
    const std::string& refrain = lines[15];
    EXPECT_EQ(lines[27], refrain);
    EXPECT_NE(lines[21], refrain);
    EXPECT_NE(lines[21].find(refrain), std::string::npos) << "line 22 builds on the refrain";
    for (std::size_t number : {2, 4, 6, 8, 10, 12, 14, 18, 20, 24, 26, 30})
        EXPECT_NE(lines[number - 1], refrain) << "line " << number;
}

TEST(RadioWaveLetter, AnswersSitWhereTheSongTakesThem)
{
    struct Case {
        RadioWaveAnswers answers;
    };
    // Besides the sample answers, the cases use bare blanks, commas, quotes, padded GBK text and
    // text already in title marks, to show that answers are inserted exactly as given.
    const std::vector<Case> cases = {
        {sample_letters::radioWave()},
        {{" ", " ", " ", " "}},
        {{"a,b", gbk(" 图书馆 "), "\"x\"", gbk("《大话西游》")}},
    };
    const auto reference = letterLines(composedRadioWave(sample_letters::radioWave()));
    ASSERT_EQ(reference.size(), 32u);
    for (const Case& c : cases) {
        const RadioWaveAnswers& a = c.answers;
        const auto lines = letterLines(composedRadioWave(a));
        ASSERT_EQ(lines.size(), 32u);

        // Line 4: lead-in, the comparison, then one double-byte character.
        const std::string& like = lines[3];
        ASSERT_GT(like.size(), a.likeWhat.size() + 2);
        const std::size_t suffixAt = like.size() - 2;
        EXPECT_EQ(like.substr(suffixAt - a.likeWhat.size(), a.likeWhat.size()), a.likeWhat);
        EXPECT_TRUE(letters::isGbkLeadByte(static_cast<unsigned char>(like[suffixAt])));
        // The lead-in is found by removing the sample answer and the two-byte suffix from the
        // reference line, and it must match byte for byte.
        EXPECT_EQ(like.substr(0, suffixAt - a.likeWhat.size()),
                  reference[3].substr(0, reference[3].size() - 2 -
                                             sample_letters::radioWave().likeWhat.size()))
            << "the lead-in does not depend on the answer";

        EXPECT_TRUE(endsWith(lines[19], a.favouritePlace)) << lines[19];

        // Line 26: lead-in, dull place, " ..." and the film in title marks.
        const std::string tail = gbk("《") + a.film + gbk("》") + "!";
        const std::string& cinema = lines[25];
        EXPECT_TRUE(endsWith(cinema, tail)) << cinema;
        EXPECT_NE(cinema.find(a.dullPlace + " "), std::string::npos) << cinema;

        // Everything else is the template's own.
        for (std::size_t number = 1; number <= 32; ++number) {
            if (number != 1 && number != 4 && number != 20 && number != 26 && number != 32) {
                EXPECT_EQ(lines[number - 1], reference[number - 1]) << "line " << number;
            }
        }
    }
}

TEST(RadioWaveLetter, DullPlaceAndFilmSegmentsJoinExactly)
{
    const RadioWaveAnswers answers = sample_letters::radioWave();
    const auto lines = letterLines(composedRadioWave(answers));
    ASSERT_EQ(lines.size(), 32u);
    const std::string& cinema = lines[25];
    const std::size_t dull = cinema.find(answers.dullPlace);
    ASSERT_NE(dull, std::string::npos);
    EXPECT_GT(dull, 0u) << "a lead-in comes first";
    // Whatever follows the dull place starts with exactly one blank, with no second blank after
    // it.
    const std::string middle = cinema.substr(dull + answers.dullPlace.size());
    EXPECT_TRUE(startsWith(middle, " ")) << "the cinema segment begins with one blank";
    EXPECT_NE(middle[1], ' ');
    EXPECT_TRUE(endsWith(middle, gbk("《泰坦尼克号》") + "!"));
}

class RadioWaveFile : public testing_support::InScratchDirectory {};

TEST_F(RadioWaveFile, FileHoldsExactlyTheComposedBytes)
{
    // The file goes into the scratch directory under the given name. Its bytes must equal
    // compose's output exactly, so writing adds or changes nothing.
    letters::writeLetter(letters::prepareLetter(daWeiAndXiaoMei(), sample_letters::radioWave(),
                                                letters::FigureMode::MainWindow),
                         "dbx.txt");
    EXPECT_EQ(testing_support::readFileBytes(scratch() / "dbx.txt"),
              composedRadioWave(sample_letters::radioWave()));
}

} // namespace
