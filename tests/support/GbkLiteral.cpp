/*
 * Turns UTF-8 test text into GBK bytes through letters::toGbk.
 */
#include "GbkLiteral.h"

#include "letters/Gbk.h"

namespace testing_support {

std::string gbk(const std::string& utf8)
{
    return letters::toGbk(utf8);
}

} // namespace testing_support
