#pragma once

#include <filesystem>
#include <string>

// Files the tool writes whole: a reader never sees half of one.
namespace font_cut {

std::string readFile(const std::filesystem::path& path);

// Writes `bytes` beside `path` first, then puts them in its place; makes
// the folder when it is missing.
void replaceFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace font_cut
