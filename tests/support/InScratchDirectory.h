#pragma once

#include "harness/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace testing_support {

// A test fixture that runs each test in its own scratch folder.
class InScratchDirectory : public ::testing::Test {
protected:
    const std::filesystem::path& scratch() const { return scratch_.path(); }

private:
    ScratchDirectory scratch_;
};

} // namespace testing_support
