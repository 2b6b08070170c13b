#pragma once

#include <string>

namespace testing_support {

// A UTF-8 literal as GBK bytes, for comparing letter files.
std::string gbk(const std::string& utf8);

} // namespace testing_support
