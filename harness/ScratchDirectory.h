#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

// A fresh empty folder under the system's temporary directory, made the
// current directory while it lives, so that nothing is written into the
// checkout. Removed with everything in it at the end, read-only folders
// included.
class ScratchDirectory {
public:
    explicit ScratchDirectory(std::string_view prefix = "dedar-test");
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace testing_support
