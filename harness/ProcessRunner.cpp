/*
 * Runs a child program through QProcess and reports how it went. Arguments and environment entries
 * are converted from UTF-8 first. The child is started with an empty standard input, waited on up
 * to the request's time limit and killed past it. Its captured output, its duration and its exit
 * status or signal are then filled into a ProcessOutcome. environmentWith builds an environment
 * list from this process's variables, with the overrides taking precedence, and passedOn copies
 * only the named variables.
 */
#include "ProcessRunner.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <string_view>

// POSIX's array of NAME=value strings, ending in a null pointer, which environmentWith walks.
extern char** environ;

namespace testing_support {

namespace {

// QProcess hands its arguments and environment to the child as UTF-8.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isUtf8(const std::string& text)
{
    // This is a round trip through QString: invalid UTF-8 bytes become replacement characters, so
    // the text comes back different and the argument is refused rather than passed on altered.
    return fromUtf8(text).toStdString() == text;
}

std::string bytes(const QByteArray& data)
{
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

std::string_view variableName(std::string_view entry)
{
    // With no '=', find gives npos and the whole entry counts as the name.
    return entry.substr(0, entry.find('='));
}

} // namespace

ProcessOutcome runProcess(const ProcessRequest& request)
{
    ProcessOutcome outcome;
    QStringList arguments;
    for (const std::string& argument : request.arguments) {
        // Stops at the first bad argument, before anything is started, with started still false.
        if (!isUtf8(argument)) {
            outcome.startError = "an argument for " + request.program + " is not UTF-8";
            return outcome;
        }
        arguments.push_back(fromUtf8(argument));
    }
    // Exactly these variables: an environment of its own, not this one's.
    QProcessEnvironment environment;
    for (const std::string& entry : request.environment) {
        const std::size_t equals = entry.find('=');
        // Entries without '=' are dropped, and only the first '=' splits, so "A=b=c" sets A to
        // "b=c".
        if (equals != std::string::npos)
            environment.insert(fromUtf8(entry.substr(0, equals)),
                               fromUtf8(entry.substr(equals + 1)));
    }

    QProcess process;
    process.setProgram(fromUtf8(request.program));
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!request.workingDirectory.empty())
        process.setWorkingDirectory(QString::fromStdString(request.workingDirectory.string()));

    // Timed from just before start, so seconds counts the time to start the child as well as its
    // run.
    QElapsedTimer clock;
    clock.start();
    process.start();
    // With -1 the wait has no limit.
    if (!process.waitForStarted(-1)) {
        outcome.startError =
            "cannot start " + request.program + ": " + process.errorString().toStdString();
        return outcome;
    }
    outcome.started = true;
    // False too for a child already reaped, which is no time out.
    if (!process.waitForFinished(static_cast<int>(request.timeout.count())) &&
        process.state() != QProcess::NotRunning) {
        // The kill is waited out so that the output read below and the exit status describe a
        // process that has ended; a killed child reports a crash, so a timeout comes with a signal
        // rather than a status.
        outcome.timedOut = true;
        process.kill();
        process.waitForFinished(-1);
    }
    // Nanoseconds over 1e9: for example, 1500000000 ns gives 1.5 seconds.
    outcome.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    outcome.out = bytes(process.readAllStandardOutput());
    outcome.err = bytes(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit) {
        outcome.exited = true;
        outcome.status = process.exitCode();
    } else {
        // On Unix QProcess keeps the signal that ended the child as its code.
        outcome.signal = process.exitCode();
    }
    return outcome;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides)
{
    std::vector<std::string> entries;
    // Each inherited variable is kept unless an override has the same name; the overrides then
    // follow in their own order.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const bool overridden =
            std::any_of(overrides.begin(), overrides.end(), [&](const std::string& o) {
                return variableName(o) == variableName(text);
            });
        if (!overridden)
            entries.emplace_back(text);
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

std::vector<std::string> passedOn(const std::vector<std::string>& names)
{
    std::vector<std::string> entries;
    for (const std::string& name : names) {
        // Unset names are skipped, while a name set to an empty value still gives "NAME=".
        if (const char* value = std::getenv(name.c_str()))
            entries.push_back(name + "=" + value);
    }
    return entries;
}

} // namespace testing_support
