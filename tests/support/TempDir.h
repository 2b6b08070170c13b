#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A fresh empty folder, made the current directory for the test's life.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A test fixture that runs each test in its own scratch folder.
class InScratchDirectory : public ::testing::Test {
protected:
    const std::filesystem::path& scratch() const { return scratch_.path(); }

private:
    ScratchDirectory scratch_;
};

// The whole content of a file; fails the test when it cannot be read.
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

// A UTF-8 literal as GBK bytes, for comparing letter files.
std::string gbk(const std::string& utf8);

// The file names in a folder, sorted.
std::vector<std::string> listDirectory(const std::filesystem::path& path);

} // namespace testing_support
