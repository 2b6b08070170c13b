#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// Runs `work` in a child process as a user whom permission bits bind, and
// returns what it returned. Root, as the tests run in CI, is not such a
// user: then the child becomes "nobody", after `directory` and what it
// holds are given to that user, as an ordinary user owns their own
// folder. Otherwise the child keeps this process's user. A child that
// cannot drop root's rights fails the test.
std::string asOrdinaryUser(const std::filesystem::path& directory,
                           const std::function<std::string()>& work);

} // namespace testing_support
