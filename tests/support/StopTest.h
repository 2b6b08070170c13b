#pragma once

// Ending a test from inside a helper. An ASSERT_* there only returns from
// the helper, and the test goes on from a state it did not mean to reach;
// stopTest() records the failure at the caller's line and throws, and
// GoogleTest reports the exception as the end of the test.

#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>

namespace testing_support {

class TestStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void stopTest(const std::string& why,
                                  std::source_location where = std::source_location::current())
{
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << why;
    throw TestStopped(why);
}

// Stops the test unless `holds`.
inline void require(bool holds, const std::string& why,
                    std::source_location where = std::source_location::current())
{
    if (!holds)
        stopTest(why, where);
}

} // namespace testing_support
