#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The whole content of a file; fails the test when it cannot be read.
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The file names in a folder, sorted.
std::vector<std::string> listDirectory(const std::filesystem::path& path);

} // namespace testing_support
