#pragma once

// Runs a program as a child process the way the tests and the benchmarks
// need it, through QProcess: its own arguments, environment and working
// directory, standard input from /dev/null, both output streams captured,
// a time limit, and how long it took.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessRequest {
    std::string program{};                    // a path, not looked up in PATH
    std::vector<std::string> arguments{};     // after its own name; UTF-8, as QProcess passes
    std::vector<std::string> environment{};   // exactly these NAME=value entries, UTF-8
    std::filesystem::path workingDirectory{}; // empty: this process's own
    std::chrono::milliseconds timeout{60'000};
};

struct ProcessOutcome {
    bool started = false;
    std::string startError; // why it could not start, or an argument not UTF-8
    bool exited = false;    // ended by exit(), not by a signal
    int status = -1;        // the exit status; -1 unless it exited
    int signal = 0;         // when a signal ended it
    bool timedOut = false;  // killed for running out of time
    std::string out;
    std::string err;
    double seconds = 0; // from its start to its end

    bool exitedWith(int expected) const { return exited && status == expected; }
};

ProcessOutcome runProcess(const ProcessRequest& request);

// This process's environment, with `overrides` (NAME=value) replacing the
// variables of the same names or added.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides);

// NAME=value for each of `names` set in this process, such as what a
// sanitizer build needs to pass on to a child.
std::vector<std::string> passedOn(const std::vector<std::string>& names);

} // namespace testing_support
