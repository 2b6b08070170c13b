#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The characters of the program's own texts, which its font cuts hold.
namespace font_cut {

// Every character drawn of the given UTF-8 sources, plus printable ASCII
// and the common Chinese punctuation, which a label or a number may need
// without being spelt out in them; each once, in code point order. Line
// ends, tabs, spaces other than ASCII's and other invisible characters are
// left out. Throws on a file that cannot be read or is not UTF-8.
std::u32string textCharacters(const std::vector<std::filesystem::path>& sources);

std::string toUtf8(const std::u32string& text);
// Throws on bytes that are not UTF-8.
std::u32string fromUtf8(const std::string& bytes, const std::string& what);

// Writes `characters` as UTF-8 to `file`, but leaves the file untouched
// when it already holds exactly those, so that what depends on it is not
// made again.
void writeCharacters(const std::filesystem::path& file, const std::u32string& characters);

} // namespace font_cut
