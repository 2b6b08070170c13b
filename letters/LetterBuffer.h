#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace letters {

// A letter composed in memory, in segments and lines (CR LF), before it is
// written as a whole.
class LetterBuffer {
public:
    // Appends the segments without a line end.
    template <typename... Segments> void write(const Segments&... segments)
    {
        (bytes_.append(std::string_view(segments)), ...);
    }

    // Appends the segments, then CR LF; with none it ends the current line
    // or writes an empty line.
    template <typename... Segments> void writeLine(const Segments&... segments)
    {
        write(segments...);
        bytes_.append(kLineEnd);
    }

    // One line for each text.
    template <typename Lines> void writeLines(const Lines& lines)
    {
        for (const auto& line : lines)
            writeLine(line);
    }
    void writeLines(std::initializer_list<std::string_view> lines) { writeLines<>(lines); }

    const std::string& bytes() const { return bytes_; }
    void clear() { bytes_.clear(); }

private:
    static constexpr std::string_view kLineEnd = "\r\n";
    std::string bytes_;
};

} // namespace letters
