#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace letters {

// The value is also the index of the letter's page or list entry in
// every window.
enum class LetterType { Traditional = 0, DigitalRevolution = 1, RadioWave = 2, Invincible = 3 };

inline constexpr int indexOf(LetterType type)
{
    return static_cast<int>(type);
}

// What names a letter type outside its template. Every other list of the
// types (pages, drop-down lists, file tables, answers records, the command
// line's words) is made from this one or checked against it.
struct LetterTypeEntry {
    LetterType type;
    std::string_view captionUtf8;     // shown to the user
    std::string_view defaultFileName; // the file tables' starting name
    std::string_view word;            // dedar-letter's name for the type
};

inline constexpr LetterTypeEntry kLetterTypes[] = {
    {LetterType::Traditional, "传统型", "qtx.txt", "traditional"},
    {LetterType::DigitalRevolution, "数码革命型", "smx.txt", "digital"},
    {LetterType::RadioWave, "电波篇", "dbx.txt", "radio"},
    {LetterType::Invincible, "无敌型", "wdx.txt", "invincible"},
};

inline constexpr int kLetterTypeCount = static_cast<int>(std::size(kLetterTypes));

namespace detail {
constexpr bool listedByValue()
{
    for (int i = 0; i < kLetterTypeCount; ++i) {
        if (indexOf(kLetterTypes[i].type) != i)
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::listedByValue(), "kLetterTypes lists the types in the order of their values");

inline constexpr std::array<LetterType, kLetterTypeCount> kAllLetterTypes = [] {
    std::array<LetterType, kLetterTypeCount> all{};
    for (int i = 0; i < kLetterTypeCount; ++i)
        all[static_cast<std::size_t>(i)] = kLetterTypes[i].type;
    return all;
}();

inline constexpr const LetterTypeEntry& entryOf(LetterType type)
{
    return kLetterTypes[indexOf(type)];
}

// The caption shown to the user, as GBK bytes ("传统型", "数码革命型", ...).
std::string_view caption(LetterType type);

// The type whose caption is exactly `captionGbk`; none for any other text.
std::optional<LetterType> letterTypeCaptioned(std::string_view captionGbk);

// The default output file name ("qtx.txt", "smx.txt", "dbx.txt", "wdx.txt").
inline constexpr std::string_view defaultFileName(LetterType type)
{
    return entryOf(type).defaultFileName;
}

// The type for an index 0 to 3, none otherwise.
std::optional<LetterType> letterTypeAt(int index);

} // namespace letters
