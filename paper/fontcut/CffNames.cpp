#include "CffNames.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fontcut {

namespace {

// The DICT operators whose operand is an offset from the table's start.
constexpr int kCharset = 15;
constexpr int kEncoding = 16;
constexpr int kCharStrings = 17;
constexpr int kPrivate = 18; // size, then offset
constexpr int kFdArray = 0x0c00 | 36;
constexpr int kFdSelect = 0x0c00 | 37;
constexpr int kFullName = 2;
constexpr int kFamilyName = 3;
// The first string id of the table's own strings; lower ones are standard.
constexpr int kFirstOwnString = 391;

uint32_t bigEndian(std::string_view bytes, size_t at, size_t size)
{
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// An INDEX: where it lies and its items.
struct Index {
    size_t start = 0;
    size_t end = 0;
    std::vector<std::string_view> items;
};

std::optional<Index> readIndex(std::string_view cff, size_t at)
{
    if (at + 2 > cff.size())
        return std::nullopt;
    Index index{at, at + 2, {}};
    const uint32_t count = bigEndian(cff, at, 2);
    if (count == 0)
        return index;
    if (at + 3 > cff.size())
        return std::nullopt;
    const size_t offsetSize = static_cast<uint8_t>(cff[at + 2]);
    const size_t offsets = at + 3;
    if (offsetSize < 1 || offsetSize > 4 || offsets + (count + 1) * offsetSize > cff.size())
        return std::nullopt;
    const size_t data = offsets + (count + 1) * offsetSize - 1; // offsets count from 1
    for (uint32_t i = 0; i < count; ++i) {
        const size_t from = data + bigEndian(cff, offsets + i * offsetSize, offsetSize);
        const size_t to = data + bigEndian(cff, offsets + (i + 1) * offsetSize, offsetSize);
        if (from > to || to > cff.size() || from <= data)
            return std::nullopt;
        index.items.push_back(cff.substr(from, to - from));
    }
    index.end = data + bigEndian(cff, offsets + count * offsetSize, offsetSize);
    return index;
}

std::string writeIndex(const std::vector<std::string_view>& items)
{
    std::string bytes;
    const auto append = [&](uint32_t value, size_t size) {
        for (size_t i = size; i-- > 0;)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    append(static_cast<uint32_t>(items.size()), 2);
    if (items.empty())
        return bytes;
    size_t total = 1;
    for (std::string_view item : items)
        total += item.size();
    const size_t offsetSize = total <= 0xff ? 1 : total <= 0xffff ? 2 : total <= 0xffffff ? 3 : 4;
    append(static_cast<uint32_t>(offsetSize), 1);
    uint32_t offset = 1;
    append(offset, offsetSize);
    for (std::string_view item : items)
        append(offset += static_cast<uint32_t>(item.size()), offsetSize);
    for (std::string_view item : items)
        bytes.append(item);
    return bytes;
}

// One operand of a DICT entry: where it lies in the dict, its first byte
// and, for an integer, its value.
struct Operand {
    size_t at;
    uint8_t first;
    std::optional<int32_t> integer;
};

struct DictEntry {
    int op;
    std::vector<Operand> operands;
};

std::optional<std::vector<DictEntry>> readDict(std::string_view dict)
{
    std::vector<DictEntry> entries;
    std::vector<Operand> operands;
    size_t i = 0;
    const auto has = [&](size_t n) { return i + n <= dict.size(); };
    while (i < dict.size()) {
        const uint8_t b0 = static_cast<uint8_t>(dict[i]);
        if (b0 <= 21) { // an operator
            int op = b0;
            if (b0 == 12) {
                if (!has(2))
                    return std::nullopt;
                op = 0x0c00 | static_cast<uint8_t>(dict[i + 1]);
                ++i;
            }
            ++i;
            entries.push_back({op, std::move(operands)});
            operands.clear();
        } else if (b0 == 28 && has(3)) {
            operands.push_back({i, b0, static_cast<int16_t>(bigEndian(dict, i + 1, 2))});
            i += 3;
        } else if (b0 == 29 && has(5)) {
            operands.push_back({i, b0, static_cast<int32_t>(bigEndian(dict, i + 1, 4))});
            i += 5;
        } else if (b0 == 30) { // a real: nibbles up to an end nibble
            operands.push_back({i, b0, std::nullopt});
            for (++i; i < dict.size() && (dict[i] & 0x0f) != 0x0f && (dict[i] & 0xf0) != 0xf0;)
                ++i;
            if (!has(1))
                return std::nullopt;
            ++i;
        } else if (b0 >= 32 && b0 <= 246) {
            operands.push_back({i, b0, b0 - 139});
            ++i;
        } else if (b0 >= 247 && b0 <= 250 && has(2)) {
            operands.push_back({i, b0, (b0 - 247) * 256 + static_cast<uint8_t>(dict[i + 1]) + 108});
            i += 2;
        } else if (b0 >= 251 && b0 <= 254 && has(2)) {
            operands.push_back(
                {i, b0, -(b0 - 251) * 256 - static_cast<uint8_t>(dict[i + 1]) - 108});
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return entries;
}

bool isOffset(const DictEntry& entry, size_t operand)
{
    const bool last = operand + 1 == entry.operands.size();
    switch (entry.op) {
    case kCharset: // 0 to 2 name predefined charsets
        return entry.operands[operand].integer.value_or(0) > 2;
    case kEncoding: // 0 and 1 predefined encodings
        return entry.operands[operand].integer.value_or(0) > 1;
    case kCharStrings:
    case kFdArray:
    case kFdSelect:
        return true;
    case kPrivate:
        return last;
    default:
        return false;
    }
}

// Moves every offset of the DICT at `dict` in `cff` by `shift`; each must
// be written at full width, so that the dict keeps its size.
bool shiftOffsets(std::string& cff, size_t dict, const std::vector<DictEntry>& entries,
                  int32_t shift)
{
    for (const DictEntry& entry : entries) {
        for (size_t i = 0; i < entry.operands.size(); ++i) {
            if (!isOffset(entry, i))
                continue;
            const Operand& operand = entry.operands[i];
            if (operand.first != 29)
                return false;
            const uint32_t moved = static_cast<uint32_t>(*operand.integer + shift);
            for (size_t k = 0; k < 4; ++k)
                cff[dict + operand.at + 1 + k] = static_cast<char>((moved >> (8 * (3 - k))) & 0xff);
        }
    }
    return true;
}

std::optional<int32_t> operandOf(const std::vector<DictEntry>& entries, int op, size_t operand)
{
    for (const DictEntry& entry : entries) {
        if (entry.op == op && operand < entry.operands.size())
            return entry.operands[operand].integer;
    }
    return std::nullopt;
}

} // namespace

std::string renamedCff(std::string_view cff, const CffNames& names)
{
    if (cff.size() < 4 || cff[0] != 1)
        return {};
    const auto nameIndex = readIndex(cff, static_cast<uint8_t>(cff[2]));
    const auto topIndex = nameIndex ? readIndex(cff, nameIndex->end) : std::nullopt;
    const auto stringIndex = topIndex ? readIndex(cff, topIndex->end) : std::nullopt;
    if (!stringIndex || nameIndex->items.size() != 1 || topIndex->items.size() != 1)
        return {};
    const std::string_view topDict = topIndex->items.front();
    const auto top = readDict(topDict);
    if (!top)
        return {};

    std::vector<std::string_view> strings = stringIndex->items;
    for (const auto& [op, name] :
         {std::pair{kFullName, &names.fullName}, std::pair{kFamilyName, &names.familyName}}) {
        const auto sid = operandOf(*top, op, 0);
        if (!sid)
            continue;
        const int32_t own = *sid - kFirstOwnString;
        if (own < 0 || own >= static_cast<int32_t>(strings.size()))
            return {};
        strings[own] = *name;
    }
    const auto full = operandOf(*top, kFullName, 0);
    if (full && full == operandOf(*top, kFamilyName, 0))
        return {};

    const std::string newNames = writeIndex({names.fontName});
    const std::string newStrings = writeIndex(strings);
    const auto shift = static_cast<int32_t>(newNames.size() + newStrings.size()) -
                       static_cast<int32_t>(nameIndex->end - nameIndex->start) -
                       static_cast<int32_t>(stringIndex->end - stringIndex->start);
    std::string renamed(cff.substr(0, nameIndex->start));
    renamed += newNames;
    const size_t topStart = renamed.size() + (topDict.data() - cff.data() - topIndex->start);
    renamed += cff.substr(topIndex->start, topIndex->end - topIndex->start);
    renamed += newStrings;
    renamed += cff.substr(stringIndex->end);
    if (!shiftOffsets(renamed, topStart, *top, shift))
        return {};

    // Each font dict of a CID-keyed font points at its private dict.
    const auto fdArray = operandOf(*top, kFdArray, 0);
    if (!fdArray)
        return renamed;
    const auto fonts = readIndex(renamed, static_cast<size_t>(*fdArray + shift));
    if (!fonts)
        return {};
    for (std::string_view font : fonts->items) {
        const auto entries = readDict(font);
        if (!entries || !shiftOffsets(renamed, font.data() - renamed.data(), *entries, shift))
            return {};
    }
    return renamed;
}

} // namespace fontcut
