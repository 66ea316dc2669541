#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "support/BaseTest.h"

namespace tuppo {

/// What a run of the samples has besides its filter.
struct SampleExtras {
    /// More of GoogleTest's options.
    std::vector<std::string> options;
    /// Added to the environment, as "NAME=value".
    std::vector<std::string> variables;
    /// Whether the run keeps the signals that this process ignores or blocks, rather than begin with
    /// the default handling of each, whatever started this test.
    bool inheritingSignals = false;
};

/// Runs this program as if by hand on sample tests that misbehave on purpose, which it registers only in
/// the runs that it starts, so that the tests of the runner can watch it deal with them. The samples are
/// `IsolatedRunSample.*`, whose summary is read whole, and `IsolatedRunProcessSample.*`, some of which leave
/// word of the processes that they start in the test's folder.
class SamplesTest : public BaseTest {
protected:
    /// Long enough for any process that has been sent SIGKILL to end.
    static constexpr auto kDeathTime = std::chrono::seconds(10);

    struct Outcome {
        /// Its standard output and error.
        std::string output;
        /// The exit status, or 128 plus the signal that ended it.
        int status = 0;
    };

    SamplesTest();

    /// Starts the program on the tests that `filter` chooses, in the test's folder, with its output to a
    /// file there.
    pid_t StartSamples(const std::string& filter, const SampleExtras& extras = {}) const;
    /// The same to its end.
    Outcome RunSamples(const std::string& filter, const SampleExtras& extras = {}) const;

    /// The process of a sample of `IsolatedRunProcessSample` and the one that it started, once it has.
    std::pair<pid_t, pid_t> Pids(const std::string& sample) const;
    /// How a process that a sample left behind ended, once it has: "ended by signal 9", or "not a child of
    /// this process" when another has reaped it. One that still runs after a while is killed, and said to
    /// be "still running".
    static std::string EndingOf(pid_t pid);
};

}  // namespace tuppo
