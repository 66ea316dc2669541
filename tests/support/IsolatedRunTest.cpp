#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/Files.h"
#include "support/BaseTest.h"
#include "support/IsolatedRun.h"

namespace tuppo {
namespace {

/// Registers the samples below, which misbehave on purpose, in the runs that the tests start. Its value is
/// a folder where they leave word of what they did.
constexpr const char* kSamplesVariable = "PELLTUPPO_ISOLATION_SAMPLES";

int runs = 0;

class Sample : public ::testing::Test {
public:
    explicit Sample(std::function<void()> body) : body(std::move(body)) {}
    void TestBody() override { body(); }

private:
    std::function<void()> body;
};

void ExpectDefaultSignals() {
    struct sigaction interrupt {};
    sigaction(SIGINT, nullptr, &interrupt);
    EXPECT_EQ(interrupt.sa_handler, SIG_DFL) << "SIGINT is not at its default";
    sigset_t blocked;
    pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
    EXPECT_FALSE(sigismember(&blocked, SIGUSR1)) << "SIGUSR1 is blocked";
}

/// Starts a process that would sleep long, in this one's process group, and leaves word of both ids in the
/// samples' folder.
void StartGrandchild(const std::string& name) {
    char program[] = "sleep";
    char duration[] = "1000";
    char* arguments[] = {program, duration, nullptr};
    pid_t grandchild = 0;
    ASSERT_EQ(posix_spawnp(&grandchild, program, nullptr, nullptr, arguments, environ), 0);
    const std::filesystem::path folder = std::getenv(kSamplesVariable);
    WriteFile(folder / (name + ".pids"), std::to_string(getpid()) + " " + std::to_string(grandchild));
}

void Register(const char* suite, const char* name, std::function<void()> body) {
    ::testing::RegisterTest(suite, name, nullptr, nullptr, __FILE__, __LINE__,
                            [body = std::move(body)] { return new Sample(body); });
}

[[maybe_unused]] const bool registered = [] {
    if (!std::getenv(kSamplesVariable)) return false;
    const std::pair<const char*, std::function<void()>> samples[] = {
        {"FirstToCount", [] { EXPECT_EQ(++runs, 1); }},
        {"SecondToCount", [] { EXPECT_EQ(++runs, 1); }},
        {"Fails", [] { ADD_FAILURE() << "in its own words"; }},
        {"Skips", [] { GTEST_SKIP(); }},
        {"IsKilled", [] { std::raise(SIGKILL); }},
        {"Exits", [] { _exit(3); }},
    };
    for (const auto& [name, body] : samples) Register("IsolatedRunSample", name, body);
    // Outside the suite above, whose summary the first test reads whole.
    Register("IsolatedRunProcessSample", "BeginsWithDefaultSignals", ExpectDefaultSignals);
    Register("IsolatedRunProcessSample", "LeavesAGrandchild", [] { StartGrandchild("LeavesAGrandchild"); });
    Register("IsolatedRunProcessSample", "SleepsWithAGrandchild", [] {
        StartGrandchild("SleepsWithAGrandchild");
        pause();
    });
    return true;
}();

struct SampleRun {
    std::string output;
    int status = 0;
};

/// How a process ended, as waitpid gives it, or that it still runs.
std::string Ending(pid_t pid, bool wait) {
    int status = 0;
    const pid_t got = waitpid(pid, &status, wait ? 0 : WNOHANG);
    if (got == 0) return "still running";
    if (got != pid) return "not a child of this process";
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    return "ended with exit status " + std::to_string(WEXITSTATUS(status));
}

class IsolatedRunTest : public BaseTest {
protected:
    /// Long enough for any process that has been sent SIGKILL to end.
    static constexpr auto kDeathTime = std::chrono::seconds(10);

    // What the samples leave behind when their processes end comes to this process, which can then tell
    // how it ended.
    IsolatedRunTest() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

    /// This program on the tests that the filter chooses, as if started by hand in the test's folder, with
    /// the samples registered and `variables` added to its environment. Its output goes to a file there.
    pid_t StartSamples(const std::string& filter, const std::vector<std::string>& variables = {}) const {
        std::vector<std::string> environment;
        for (char** each = environ; *each; ++each) {
            // How this test itself was started has no bearing on the run.
            const std::string_view entry = *each;
            if (!entry.starts_with(IsolatedRun::kChildMarker) && !entry.starts_with("GTEST_"))
                environment.emplace_back(entry);
        }
        environment.push_back(kSamplesVariable + ("=" + folder.string()));
        environment.insert(environment.end(), variables.begin(), variables.end());
        std::vector<std::string> arguments = {std::filesystem::read_symlink("/proc/self/exe"),
                                              "--gtest_filter=" + filter};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "output").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        pid_t pid = 0;
        const int error = posix_spawn(&pid, arguments[0].c_str(), &actions, nullptr,
                                      Pointers(arguments).data(), Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start the samples");
        return pid;
    }

    /// The same to its end.
    SampleRun RunSamples(const std::string& filter, const std::vector<std::string>& variables = {}) const {
        const pid_t pid = StartSamples(filter, variables);
        SampleRun run;
        waitpid(pid, &run.status, 0);
        run.status = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : 128 + WTERMSIG(run.status);
        run.output = ReadFile(folder / "output").value_or("");
        return run;
    }

    /// The sample's process and the one that it started, waiting a while for it to say.
    std::pair<pid_t, pid_t> Pids(const std::string& sample) const {
        const auto give = std::chrono::steady_clock::now() + kDeathTime;
        std::optional<std::string> pids;
        while (!(pids = ReadFile(folder / (sample + ".pids"))) && std::chrono::steady_clock::now() < give)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::istringstream read(pids.value_or("0 0"));
        std::pair<pid_t, pid_t> both;
        read >> both.first >> both.second;
        return both;
    }

    /// How a process that a sample left behind ended, once it has; one that still runs after a while is
    /// killed, and said to be running.
    static std::string EndingOf(pid_t pid) {
        const auto give = std::chrono::steady_clock::now() + kDeathTime;
        for (std::string ending;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            if ((ending = Ending(pid, false)) != "still running") return ending;
            if (std::chrono::steady_clock::now() > give) break;
        }
        kill(pid, SIGKILL);
        Ending(pid, true);
        return "still running";
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }
};

TEST_F(IsolatedRunTest, RunsEachTestApartAndReportsHowItEnded) {
    const SampleRun run = RunSamples("IsolatedRunSample.*");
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
    const SampleRun run = RunSamples("IsolatedRunSample.Fails");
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
    const SampleRun run =
        RunSamples("IsolatedRunProcessSample.BeginsWithDefaultSignals:IsolatedRunSample.Skips");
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
        const SampleRun run = RunSamples(
            "IsolatedRunProcessSample." + std::string(sample) + ":IsolatedRunSample.Skips", {timeout});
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

}  // namespace
}  // namespace tuppo
