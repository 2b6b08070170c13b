/*
 * Gives each test a private temporary folder as its working directory and puts both back
 * afterwards. Also provides small file helpers that report failures through GoogleTest.
 */
#include "TempDir.h"

#include "letters/Gbk.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testing_support {

// `previous_` is read in the initializer list, before the constructor body changes the current
// directory.
ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dedar-test-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, which is why the string's own writable
    // buffer is passed.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // The old directory is restored first and every step takes an error_code, so the destructor
    // never throws.
    std::filesystem::current_path(previous_, ignored);
    // Tests may leave read-only folders behind; make them removable first.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Adds owner rights to each entry so remove_all can delete folders a test made read-only.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // The recursive iterator skips the root itself, so it needs its own call.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A failed open only records a failure; the caller then gets an empty string.
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Inside a void helper, ASSERT_TRUE returns only from the helper, not from the test.
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::string gbk(const std::string& utf8)
{
    return letters::toGbk(utf8);
}

std::vector<std::string> listDirectory(const std::filesystem::path& path)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator yields entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace testing_support
