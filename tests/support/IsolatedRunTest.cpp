#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>

#include "engine/base/Files.h"
#include "support/SamplesTest.h"

namespace tuppo {
namespace {

class IsolatedRunTest : public SamplesTest {};

TEST_F(IsolatedRunTest, RunsEachTestApartAndReportsHowItEnded) {
    const Outcome run = RunSamples("IsolatedRunSample.*");
    EXPECT_EQ(run.status, 1);
    for (const char* line : {
             "[       OK ] IsolatedRunSample.FirstToCount (",
             "[       OK ] IsolatedRunSample.SecondToCount (",
             "in its own words\n[  FAILED  ] IsolatedRunSample.Fails (",
             "[  SKIPPED ] IsolatedRunSample.Skips (",
             "Ended by signal 9 (Killed).\n[  FAILED  ] IsolatedRunSample.IsKilled (",
             "Ended with exit status 3.\n[  FAILED  ] IsolatedRunSample.Exits (",
             "[  PASSED  ] 2 tests.\n"
             "[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] IsolatedRunSample.Skips\n"
             "[  FAILED  ] 3 tests, listed below:\n[  FAILED  ] IsolatedRunSample.Fails\n"
             "[  FAILED  ] IsolatedRunSample.IsKilled\n[  FAILED  ] IsolatedRunSample.Exits\n\n 3 FAILED "
             "TESTS\n",
         })
        EXPECT_THAT(run.output, ::testing::HasSubstr(line));
    // The children's own frames are left out.
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("Running 1 test")));
}

TEST_F(IsolatedRunTest, LeavesASingleTestToGoogleTest) {
    const Outcome run = RunSamples("IsolatedRunSample.Fails");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, ::testing::HasSubstr("[==========] Running 1 test from 1 test suite."));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("process of its own")));
}

TEST_F(IsolatedRunTest, StartsEachTestWithDefaultSignalHandling) {
    // As a script's background job ignores SIGINT; what is blocked stays blocked across exec, too.
    std::signal(SIGINT, SIG_IGN);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    const Outcome run =
        RunSamples("IsolatedRunProcessSample.BeginsWithDefaultSignals:IsolatedRunSample.Skips",
                   {.inheritingSignals = true});
    EXPECT_THAT(run.output,
                ::testing::HasSubstr("[       OK ] IsolatedRunProcessSample.BeginsWithDefaultSignals ("))
        << run.output;
}

TEST_F(IsolatedRunTest, EndsATestWithAllThatItStartedWhenItEndsOrRunsTooLong) {
    const struct {
        const char* sample;
        const char* timeout;
        const char* said;
    } cases[] = {
        {"LeavesAGrandchild", "PELLTUPPO_TEST_TIMEOUT=600",
         "[       OK ] IsolatedRunProcessSample.LeavesAGrandchild ("},
        {"SleepsWithAGrandchild", "PELLTUPPO_TEST_TIMEOUT=1",
         "Killed after 1 s.\n[  FAILED  ] IsolatedRunProcessSample.SleepsWithAGrandchild ("},
    };
    for (const auto& [sample, timeout, said] : cases) {
        const Outcome run =
            RunSamples("IsolatedRunProcessSample." + std::string(sample) + ":IsolatedRunSample.Skips",
                       {.variables = {timeout}});
        EXPECT_THAT(run.output, ::testing::HasSubstr(said));
        const auto [own, grandchild] = Pids(sample);
        ASSERT_NE(grandchild, 0) << run.output;
        // The run has reaped its own child.
        EXPECT_EQ(EndingOf(own), "not a child of this process") << sample;
        EXPECT_EQ(EndingOf(grandchild), "ended by signal 9") << sample;
    }
}

TEST_F(IsolatedRunTest, AStoppedRunEndsItsTestsWithAllThatTheyStartedAndThenItself) {
    const pid_t run = StartSamples("IsolatedRunProcessSample.SleepsWithAGrandchild:IsolatedRunSample.Skips");
    const auto [own, grandchild] = Pids("SleepsWithAGrandchild");
    ASSERT_NE(grandchild, 0) << ReadFile(folder / "output").value_or("");
    kill(run, SIGINT);
    EXPECT_EQ(EndingOf(run), "ended by signal 2");
    // The sample first, so that what it left comes here if it still runs, to be ended by the test.
    EXPECT_EQ(EndingOf(own), "not a child of this process");
    EXPECT_EQ(EndingOf(grandchild), "ended by signal 9");
}

TEST_F(IsolatedRunTest, ARunThatGoesAnyOtherWayEndsItsTestsWithAllThatTheyStartedToo) {
    // A run that dumps its core on SIGQUIT would leave a file of no use here.
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
    const struct {
        int signal;
        /// How the sample's own process ends: one that the run does not reap comes to this process.
        const char* own;
    } cases[] = {
        // Nothing can catch it, nor a kill of the whole group that a CI sends when it cancels a run.
        {SIGKILL, "ended by signal 9"},
        // Ctrl-\, and a run piped into `head` that has printed enough.
        {SIGQUIT, "not a child of this process"},
        {SIGPIPE, "not a child of this process"},
    };
    for (const auto& [signal, own] : cases) {
        std::filesystem::remove(folder / "SleepsWithAGrandchild.pids");
        const pid_t run =
            StartSamples("IsolatedRunProcessSample.SleepsWithAGrandchild:IsolatedRunSample.Skips");
        const auto [sample, grandchild] = Pids("SleepsWithAGrandchild");
        ASSERT_NE(grandchild, 0) << ReadFile(folder / "output").value_or("");
        kill(run, signal);
        EXPECT_EQ(EndingOf(run), "ended by signal " + std::to_string(signal)) << strsignal(signal);
        EXPECT_EQ(EndingOf(sample), own) << strsignal(signal);
        EXPECT_EQ(EndingOf(grandchild), "ended by signal 9") << strsignal(signal);
    }
}

}  // namespace
}  // namespace tuppo
