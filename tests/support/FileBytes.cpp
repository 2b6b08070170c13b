/*
 * Reads, writes and lists files for tests, using binary streams so that bytes pass unchanged. A
 * failed read is reported with EXPECT and returns what was read, which is empty when the file does
 * not open. A failed write goes through require.
 */
#include "FileBytes.h"

#include "StopTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::ostringstream bytes;
    // Streaming the rdbuf copies the whole file in one step, including zero bytes and CR LF.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // trunc replaces any earlier content of the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    require(out.good(), "cannot write " + path.string());
}

std::vector<std::string> listDirectory(const std::filesystem::path& path)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no set order, so the names are sorted to make comparisons
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace testing_support
