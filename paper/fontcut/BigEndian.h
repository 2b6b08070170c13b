#pragma once

#include <cstdint>
#include <string>

// Numbers as font tables hold them, most significant byte first.
namespace fontcut {

inline void appendBigEndian(std::string& bytes, uint16_t value)
{
    bytes.push_back(static_cast<char>(value >> 8));
    bytes.push_back(static_cast<char>(value & 0xff));
}

inline void appendBigEndian32(std::string& bytes, uint32_t value)
{
    appendBigEndian(bytes, static_cast<uint16_t>(value >> 16));
    appendBigEndian(bytes, static_cast<uint16_t>(value & 0xffff));
}

} // namespace fontcut
