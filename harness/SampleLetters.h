#pragma once

// One sample letter of each type: the names and answers a user might type,
// complete and consistent, so that every check passes and no box appears.
// Shared by the tests, the benchmarks and the screenshots tool, with what
// each needs to use them: answer records, texts for the boxes, and
// dedar-letter's arguments. Needs neither Qt nor GoogleTest.

#include "letters/Generation.h"

#include <string>
#include <string_view>
#include <vector>

namespace sample_letters {

// The sender and the recipient, UTF-8.
inline constexpr std::string_view kSender = "小明";
inline constexpr std::string_view kRecipient = "小红";

// Both names as the windows store them (GBK).
letters::LetterNames names();

// The answers of each type, GBK. No two digital counts are the same, so an
// answer that lands in another's place shows in the letter.
letters::TraditionalAnswers traditional();
letters::DigitalAnswers digital();
letters::RadioWaveAnswers radioWave();
letters::InvincibleAnswers invincible();
letters::LetterAnswers answers(letters::LetterType type);

// Each answer of `answers` in the order of its type's questions, UTF-8:
// what a user types into the boxes.
std::vector<std::string> answerTexts(const letters::LetterAnswers& answers);

// dedar-letter's options for `answers`, UTF-8: "--hair", "乌黑亮丽", ...
std::vector<std::string> answerArguments(const letters::LetterAnswers& answers);

// A whole dedar-letter command line for `answers`: the type as given, the
// sample names, then the answers' options.
std::vector<std::string> letterArguments(std::string_view type,
                                         const letters::LetterAnswers& answers);

} // namespace sample_letters
