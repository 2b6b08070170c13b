/*
 * Makes a fresh folder from a name prefix and enters it for the object's lifetime. On destruction
 * it returns to the folder it came from and deletes the scratch folder, first granting the owner
 * full permissions on everything inside so that read-only folders do not stop the removal.
 */
#include "ScratchDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

ScratchDirectory::ScratchDirectory(std::string_view prefix)
    : previous_(std::filesystem::current_path())
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder, so
    // pattern then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // Leaves the folder first, so that it is not the current directory when it is removed; errors
    // are ignored so that the destructor never throws.
    std::filesystem::current_path(previous_, ignored);
    // Tests may leave read-only folders behind; make them removable first.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // The root is done separately, since the iterator visits only what is inside it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

} // namespace testing_support
