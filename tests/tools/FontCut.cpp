// Runs the build's font cutter in a scratch folder: the characters it
// collects, when it rewrites them, and the cuts it makes of them.
#include "harness/ProcessRunner.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <hb.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing_support::readFileBytes;
using testing_support::writeFileBytes;

// Every test runs the cutter through this, so a cutter that cannot start fails the test at the
// call site.
testing_support::ProcessOutcome runFontCut(const std::vector<std::string>& arguments)
{
    testing_support::ProcessOutcome outcome =
        testing_support::runProcess({.program = DEDAR_FONT_CUT_PATH,
                                     .arguments = arguments,
                                     .environment = testing_support::environmentWith({})});
    EXPECT_TRUE(outcome.started) << outcome.startError;
    return outcome;
}

testing_support::ProcessOutcome collect(const std::vector<std::string>& sources)
{
    // Collecting always writes to characters.txt in the scratch folder; the sources follow it in
    // the order given.
    std::vector<std::string> arguments = {"--characters", "characters.txt"};
    arguments.insert(arguments.end(), sources.begin(), sources.end());
    return runFontCut(arguments);
}

// The code points of UTF-8 text.
std::u32string codePoints(const std::string& utf8)
{
    // toUcs4 joins surrogate pairs, so each element is one code point.
    const QList<uint> points = QString::fromStdString(utf8).toUcs4();
    return {points.begin(), points.end()};
}

// The characters a font file maps to glyphs.
std::set<char32_t> heldCharacters(const std::string& font)
{
    // READONLY mode makes HarfBuzz read `font`'s bytes without copying them, so the blob must be
    // destroyed before `font` goes away, which happens below.
    hb_blob_t* blob = hb_blob_create(font.data(), static_cast<unsigned int>(font.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_set_t* unicodes = hb_set_create();
    hb_face_collect_unicodes(face, unicodes);
    std::set<char32_t> held;
    // HB_SET_VALUE_INVALID is the start value for hb_set_next, which then yields each member in
    // ascending order.
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(unicodes, &c);)
        held.insert(c);
    hb_set_destroy(unicodes);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return held;
}

// Kept in name order so it can be compared directly with listDirectory's sorted result.
const char* const kCuts[] = {"dedar-ui-sans-bold.otf", "dedar-ui-sans.otf",
                             "dedar-ui-serif-bold.otf", "dedar-ui-serif.otf"};

class FontCut : public testing_support::InScratchDirectory {};

TEST_F(FontCut, CollectsEachDrawnCharacterOnceInOrderWithTheCommonOnes)
{
    // Mixes CRLF, a tab and a repeated 书 to show that line breaks are dropped and repeats are
    // collapsed.
    writeFileBytes("window.ui", "<string>情书</string>\r\n\t<string>书信</string>\n");
    writeFileBytes("texts.cpp", "\"信\u3000笺\u200b\u00a0€\"; // 书\n");
    ASSERT_TRUE(collect({"window.ui", "texts.cpp"}).exitedWith(0));

    const std::u32string characters = codePoints(readFileBytes("characters.txt"));
    // Strictly increasing means sorted, with no code point listed twice.
    for (size_t i = 1; i < characters.size(); ++i)
        EXPECT_LT(characters[i - 1], characters[i]) << "at " << i;
    const std::set<char32_t> found(characters.begin(), characters.end());
    // The common punctuation is expected even though no source uses it.
    std::u32string wanted = U"情书信笺€，。、；：？！…—·“”‘’（）《》【】「」～￥％＋－＝";
    // Printable ASCII, from space to tilde: 95 code points.
    for (char32_t c = U' '; c <= U'~'; ++c)
        wanted.push_back(c);
    for (char32_t c : wanted)
        EXPECT_TRUE(found.count(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    // Line ends, tabs, wide and no-break spaces, zero-width ones.
    for (char32_t c : std::u32string_view(U"\r\n\t\u3000\u00a0\u200b"))
        EXPECT_FALSE(found.count(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    // Every wanted character is present and the file has no repeats, so an equal count means it
    // holds nothing else.
    EXPECT_EQ(characters.size(), wanted.size());
}

TEST_F(FontCut, RewritesTheCharactersOnlyWhenTheyChange)
{
    writeFileBytes("a.cpp", "情书");
    ASSERT_TRUE(collect({"a.cpp"}).exitedWith(0));
    const std::string first = readFileBytes("characters.txt");
    // Moved back a day so a rewrite shows up clearly, whatever the file system's timestamp
    // resolution.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time("characters.txt", longAgo);

    // Another source of the same characters leaves the file as it was.
    writeFileBytes("b.cpp", "书情 A");
    // b.cpp adds only 'A' and a space, both already among the common ASCII, so the set does not
    // change.
    ASSERT_TRUE(collect({"a.cpp", "b.cpp"}).exitedWith(0));
    EXPECT_EQ(std::filesystem::last_write_time("characters.txt"), longAgo);

    writeFileBytes("b.cpp", "书信");
    ASSERT_TRUE(collect({"a.cpp", "b.cpp"}).exitedWith(0));
    const std::string second = readFileBytes("characters.txt");
    EXPECT_NE(std::filesystem::last_write_time("characters.txt"), longAgo);
    EXPECT_NE(second.find("信"), std::string::npos);
    // 信 is three bytes in UTF-8, so the file grew by that character and nothing else.
    EXPECT_EQ(second.size(), first.size() + std::string("信").size());
}

TEST_F(FontCut, RefusesASourceThatIsNotUtf8)
{
    writeFileBytes("gbk.cpp", "\xc7\xe9\xca\xe9"); // 情书 in GBK
    const auto outcome = collect({"gbk.cpp"});
    EXPECT_TRUE(outcome.exitedWith(1));
    EXPECT_NE(outcome.err.find("gbk.cpp is not UTF-8"), std::string::npos) << outcome.err;
    // A refused source leaves no partial characters file.
    EXPECT_FALSE(std::filesystem::exists("characters.txt"));
}

TEST_F(FontCut, CutsTheFourFacesToTheCharactersTheSameOnEveryRun)
{
    // The list is written by hand here, so the cut holds exactly these four characters and none of
    // the common ones.
    writeFileBytes("characters.txt", "情书AB");
    ASSERT_TRUE(runFontCut({"first", "characters.txt"}).exitedWith(0));
    // Two runs into separate folders give two outputs to compare byte for byte.
    ASSERT_TRUE(runFontCut({"second", "characters.txt"}).exitedWith(0));
    EXPECT_EQ(testing_support::listDirectory("first"),
              std::vector<std::string>(std::begin(kCuts), std::end(kCuts)));
    for (const char* cut : kCuts) {
        SCOPED_TRACE(cut);
        const std::string bytes = readFileBytes(std::filesystem::path("first") / cut);
        EXPECT_EQ(heldCharacters(bytes), std::set<char32_t>({U'情', U'书', U'A', U'B'}));
        // Identical bytes across runs show the cut is deterministic.
        EXPECT_TRUE(bytes == readFileBytes(std::filesystem::path("second") / cut));
    }
}

} // namespace
