#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// The lines of a letter file without their CR LF. Fails the test when the
// bytes start with a byte-order mark, do not end in CR LF, or hold a CR or
// LF that is not part of a CR LF pair.
inline std::vector<std::string> letterLines(const std::string& bytes)
{
    EXPECT_FALSE(bytes.rfind("\xEF\xBB\xBF", 0) == 0) << "letter starts with a byte-order mark";
    EXPECT_TRUE(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0)
        << "letter does not end in CR LF";
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos)
            << "stray CR or LF in line " << lines.size() + 1;
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

// True when `text` starts or ends with `part`.
inline bool startsWith(const std::string& text, const std::string& part)
{
    return text.size() >= part.size() && text.compare(0, part.size(), part) == 0;
}

inline bool endsWith(const std::string& text, const std::string& part)
{
    return text.size() >= part.size() &&
           text.compare(text.size() - part.size(), part.size(), part) == 0;
}

} // namespace testing_support
