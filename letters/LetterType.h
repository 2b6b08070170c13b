#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace letters {

// The value is also the index of the letter's page or list entry in
// every window.
enum class LetterType { Traditional = 0, DigitalRevolution = 1, RadioWave = 2, Invincible = 3 };

inline constexpr int kLetterTypeCount = 4;

inline constexpr std::array<LetterType, kLetterTypeCount> kAllLetterTypes = {
    LetterType::Traditional, LetterType::DigitalRevolution, LetterType::RadioWave,
    LetterType::Invincible};

// The caption shown to the user, as GBK bytes ("传统型", "数码革命型", ...).
std::string_view caption(LetterType type);

// The type whose caption is exactly `captionGbk`; none for any other text.
std::optional<LetterType> letterTypeCaptioned(std::string_view captionGbk);

// The default output file name ("qtx.txt", "smx.txt", "dbx.txt", "wdx.txt").
std::string_view defaultFileName(LetterType type);

// The type for an index 0 to 3, none otherwise.
std::optional<LetterType> letterTypeAt(int index);

inline constexpr int indexOf(LetterType type)
{
    return static_cast<int>(type);
}

} // namespace letters
