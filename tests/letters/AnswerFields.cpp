// Each letter type declares its answers once; the checks, the command line
// and the windows all read that declaration.
#include "letters/Generation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using letters::answerFields;
using letters::InputCheckResult;

// For each answer type this gives the number of declared fields, a text that passes every field's
// check, and what check() returns when every field is a single blank.
template <typename Answers> struct Expected;
template <> struct Expected<letters::TraditionalAnswers> {
    static constexpr std::size_t count = 4;
    static constexpr const char* typed = "a";
    static constexpr InputCheckResult blanks = InputCheckResult::Ok;
};
// Digital answers must be whole numbers, so "1" is typed here where the other types use "a".
template <> struct Expected<letters::DigitalAnswers> {
    static constexpr std::size_t count = 13;
    static constexpr const char* typed = "1";
    // A blank is no whole number.
    static constexpr InputCheckResult blanks = InputCheckResult::NotANumber;
};
template <> struct Expected<letters::RadioWaveAnswers> {
    static constexpr std::size_t count = 4;
    static constexpr const char* typed = "a";
    static constexpr InputCheckResult blanks = InputCheckResult::Ok;
};
template <> struct Expected<letters::InvincibleAnswers> {
    static constexpr std::size_t count = 3;
    static constexpr const char* typed = "a";
    static constexpr InputCheckResult blanks = InputCheckResult::Ok;
};

// Sets every field named in the table to the same text, reaching each one through its member
// pointer. A field missing from the table would stay empty.
template <typename Answers> Answers allAnswered(const std::string& text)
{
    Answers answers;
    for (const auto& field : answerFields<Answers>())
        answers.*field.member = text;
    return answers;
}

template <typename Answers> class AnswerFields : public ::testing::Test {
};
using AllAnswers = ::testing::Types<letters::TraditionalAnswers, letters::DigitalAnswers,
                                    letters::RadioWaveAnswers, letters::InvincibleAnswers>;
TYPED_TEST_SUITE(AnswerFields, AllAnswers);

// Checks the table against its record. It must have the expected count and no option twice. No two
// entries may point at one member, each must have a non-empty question, and options may use only
// lowercase letters and hyphens.
TYPED_TEST(AnswerFields, NameEveryAnswerOnceWithAnOptionAndAQuestion)
{
    const auto& fields = answerFields<TypeParam>();
    ASSERT_EQ(std::size(fields), Expected<TypeParam>::count);
    // Nothing else is in the record, so the table cannot leave an answer out.
    EXPECT_EQ(sizeof(TypeParam), Expected<TypeParam>::count * sizeof(std::string));

    std::set<std::string> options;
    std::set<std::size_t> members;
    TypeParam probe;
    for (const auto& field : fields) {
        EXPECT_TRUE(options.insert(std::string(field.option)).second) << field.option;
        // Within one object, two pointers to the same member give the same byte offset, so a
        // repeated offset means a member is listed twice.
        const auto offset = reinterpret_cast<const char*>(&(probe.*field.member)) -
                            reinterpret_cast<const char*>(&probe);
        EXPECT_TRUE(members.insert(static_cast<std::size_t>(offset)).second) << field.option;
        EXPECT_FALSE(field.before.empty()) << field.option;
        EXPECT_EQ(field.option.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"),
                  std::string_view::npos)
            << field.option;
    }
}

// check() is fed four kinds of record: a full one, an all-blank one, an empty one, and the full
// one with each field emptied in turn. Emptying any single field must make the result Incomplete.
// A lone blank still counts as answered, though the digital type then refuses it as no number.
TYPED_TEST(AnswerFields, EveryAnswerIsRequiredButBlanksCount)
{
    const TypeParam full = allAnswered<TypeParam>(Expected<TypeParam>::typed);
    EXPECT_EQ(letters::check(full), InputCheckResult::Ok);
    EXPECT_EQ(letters::check(allAnswered<TypeParam>(" ")), Expected<TypeParam>::blanks);
    EXPECT_EQ(letters::check(TypeParam{}), InputCheckResult::Incomplete);
    for (const auto& field : answerFields<TypeParam>()) {
        TypeParam answers = full;
        (answers.*field.member).clear();
        EXPECT_EQ(letters::check(answers), InputCheckResult::Incomplete) << field.option;
    }
}

} // namespace
