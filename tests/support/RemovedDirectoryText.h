#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// What the program says when the directory it was started in, `directory`,
// has been removed while it runs; UTF-8.
inline std::string removedDirectoryText(const std::filesystem::path& directory)
{
    return "程序运行的目录“" + directory.string() + "”已经被删除了，文件写不进去。";
}

} // namespace testing_support
