/*
 * Reads a file whole as bytes, and replaces one by writing a sibling whose name has ".part" added,
 * then renaming that over it, so a reader finds the old bytes or the new ones.
 */
#include "ReplacedFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace font_cut {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replaceFile(const std::filesystem::path& path, const std::string& bytes)
{
    // absolute() first, so that a bare file name still has its folder as parent.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::filesystem::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + part.string());
    }
    std::filesystem::rename(part, path);
}

} // namespace font_cut
