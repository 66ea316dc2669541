#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/TestReport.h"

namespace tuppo {

/// Runs each chosen test in a process of its own, as many at once as it may use cores, and reports them
/// in GoogleTest's words, and in the one file that `--gtest_output` asks for. Singletons live for the
/// process, so tests that shared one would see each other's state.
class IsolatedRun : public ::testing::EmptyTestEventListener {
public:
    /// Set in the environment of the processes that it starts, which run their one test as usual.
    static constexpr const char* kChildMarker = "PELLTUPPO_TEST_CHILD";

    /// In a process that a run started: ends it, with all that it started, when the run goes, however it
    /// goes, even killed outright. Each test leads a group of its own, which nothing that ends the run
    /// reaches, and would otherwise go on with no time limit.
    static void EndWithRun();

    /// `arguments` is the command line as it came, GoogleTest's options included.
    explicit IsolatedRun(std::vector<std::string> arguments);

    /// GoogleTest has chosen the tests by now, by filter, disabled names and shard. With one test or none
    /// the program goes on as usual; with more, this runs them and ends the process with their verdict.
    void OnTestProgramStart(const ::testing::UnitTest& unitTest) override;

private:
    using SteadyClock = std::chrono::steady_clock;

    /// A test under way in its own process, whose output goes to a file in memory.
    struct Child {
        int index = 0;
        pid_t pid = 0;
        int output = -1;
        SteadyClock::time_point start;
        std::chrono::system_clock::time_point began;
    };

    using Verdict = TestReport::Verdict;

    /// Whether every test passed.
    bool RunEach();
    /// The child starts in a process group of its own, numbered after it.
    Child Start(int index) const;
    /// Whether the child has ended, and how; one that has run too long is killed first. Either way what is
    /// left in its group is ended with it, so that nothing that a test started outlives it.
    bool Ended(const Child& child, bool timedOut, int& status) const;
    /// Ends the tests under way, with all that they started, and then this process by the signal that
    /// asked it to stop.
    [[noreturn]] void Stop(const std::vector<Child>& running);
    /// Kills and reaps the tests under way, with all that they started.
    static void EndAll(const std::vector<Child>& running);
    /// Prints the verdict on a child that ended with `status`, or that was killed for taking too long, and
    /// adds it to the report.
    Verdict Report(const Child& child, int status, bool timedOut) const;
    /// `failure` is the output of a failed test and how it ended.
    void PrintVerdict(const std::string& name, Verdict verdict, const std::string& failure,
                      std::chrono::milliseconds took) const;
    /// A test that `--gtest_fail_fast` left out has no verdict.
    void PrintSummary(const std::vector<std::optional<Verdict>>& verdicts, SteadyClock::duration took) const;
    /// Prints GoogleTest's marks in its colours, where it would use them.
    void Print(const std::string& mark, const char* colour) const;

    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::vector<std::string> names;
    std::vector<const ::testing::TestInfo*> tests;
    /// Where `--gtest_output` asks for one, with a private folder for the reports of the children.
    std::unique_ptr<TestReport> report;
    std::chrono::seconds timeout;
    int suites = 0;
    int disabled = 0;
    bool inColour = false;
};

}  // namespace tuppo
