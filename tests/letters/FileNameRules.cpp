// The rules for a letter file name typed in the settings dialog.
#include "letters/FileNameRules.h"

#include "tests/support/GbkLiteral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::gbk;

// A name is refused if it is empty or starts with a dot. It is also refused if any byte is one of
// the nine listed characters, DEL, or a control below 0x20. Bytes are checked one at a time, so a
// backslash or bar that is the second byte of a double-byte character still refuses the name. A
// name of only blanks is accepted.
TEST(FileNameRules, RefusesEmptyNamesHiddenNamesAndTheNineBytesOrControlsAnywhere)
{
    struct Case {
        const char* label;
        std::string typed;
        bool accepted;
    };
    std::vector<Case> cases = {
        {"plain", "letter", true},
        {"chinese", gbk("情书"), true},
        {"only blanks", "   ", true},
        {"dots inside and at the end", "a..b.", true},
        {"a blank before the dot", " .txt", true},
        {"leading dot: a hidden file", ".a", false},
        {"leading dots", "..a.b.", false},
        {"only a dot", ".", false},
        {"leading dot before chinese", gbk(".秘密"), false},
        {"nul inside", std::string("nul\0x", 5), false},
        {"other punctuation", "a-b_c(1)[2]{3}!#$%&'+,;=@^`~", true},
        {"chinese without a special trail byte", gbk("誡"), true},
        {"empty", "", false},
        {"trail byte is a backslash", gbk("乗"), false},
        {"trail byte is a vertical bar", gbk("亅"), false},
        {"trail byte is a backslash, in the middle", gbk("我的誠心"), false},
    };
    // Each refused byte is tried at the start, in the middle and at the end of a name.
    std::string refusedBytes = "\\/*?<>:\"|\x7F";
    // Adds the 32 controls 0 to 0x1F, NUL included; every one of them fits in a plain char.
    for (char control = 0; control < 0x20; ++control)
        refusedBytes += control;
    for (char refused : refusedBytes) {
        cases.push_back({"refused byte at the start", std::string(1, refused) + "abc", false});
        cases.push_back({"refused byte inside", "a" + std::string(1, refused) + "c", false});
        cases.push_back({"refused byte at the end", "abc" + std::string(1, refused), false});
    }
    for (const auto& c : cases)
        EXPECT_EQ(letters::isAcceptableFileName(c.typed), c.accepted)
            << c.label << " " << testing::PrintToString(c.typed);
}

TEST(FileNameRules, TheCharactersUsedForTheTrailByteCasesAreReal)
{
    // Guards the table above: each must be one double-byte character.
    EXPECT_EQ(gbk("乗"), "\x81\x5C");
    // These fix each character to its two GBK bytes, so that each trail-byte case tests the second
    // byte its label names. 誡 is the control case whose second byte is not refused.
    EXPECT_EQ(gbk("亅"), "\x81\x7C");
    EXPECT_EQ(gbk("誠"), "\xD5\x5C");
    EXPECT_EQ(gbk("誡"), "\xD5\x5D");
}

TEST(FileNameRules, RefusalMessageListsTheNineCharacters)
{
    // The message is GBK prose followed by the nine refused characters, separated by commas.
    EXPECT_EQ(letters::refusedFileNameMessage(), gbk("文件名不能空格") + ",\\,/,*,?,<,>,:,\",|");
}

// The stored name is the typed text plus ".txt", even when it already ends in ".txt", with blanks
// kept. The typed part is cut to 76 bytes so the whole fits in 80. The cut never splits a
// double-byte character: "n" plus 38 two-byte characters is 77 bytes, so the last character is
// dropped, leaving 1 + 74 = 75 bytes.
TEST(FileNameRules, StoredNameEndsInTxtAndFitsEightyBytes)
{
    struct Case {
        const char* label;
        std::string typed;
        std::string stored;
    };
    // 38 two-byte characters come to exactly 76 bytes, the most the typed part may keep.
    std::string chinese38;
    for (int i = 0; i < 38; ++i)
        chinese38 += gbk("爱");
    const std::vector<Case> cases = {
        {"chinese", gbk("情书"), gbk("情书.txt")},
        {"already has an extension", "a.txt", "a.txt.txt"},
        {"blanks kept", " a ", " a .txt"},
        {"76 bytes fit", std::string(76, 'n'), std::string(76, 'n') + ".txt"},
        {"77 bytes lose one", std::string(77, 'n'), std::string(76, 'n') + ".txt"},
        {"much too long", std::string(300, 'n'), std::string(76, 'n') + ".txt"},
        {"76 bytes of chinese fit", chinese38, chinese38 + ".txt"},
        {"cut before a character that would not fit", "n" + chinese38,
         "n" + chinese38.substr(0, 74) + ".txt"},
    };
    for (const auto& c : cases) {
        const std::string stored = letters::letterFileName(c.typed);
        EXPECT_EQ(stored, c.stored) << c.label;
        EXPECT_LE(stored.size(), 80u) << c.label;
    }
}

} // namespace
