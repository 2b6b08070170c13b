#pragma once

#include "harness/ProcessRunner.h"

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

// Runs the real windowed program `program` with exactly `environment`,
// plus a path, a home (the current directory) and what a sanitizer build
// needs, in the current directory. A crash leaves no core file behind.
ProcessOutcome runDedar(const std::string& program, std::vector<std::string> environment,
                        std::chrono::milliseconds timeout = std::chrono::seconds(60));

} // namespace testing_support
