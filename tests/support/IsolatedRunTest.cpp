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
#include <string>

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
    return true;
}();

struct SampleRun {
    std::string output;
    int status = 0;
};

class IsolatedRunTest : public BaseTest {
protected:
    /// This program on the tests that the filter chooses, as if started by hand in the test's folder, with
    /// the samples registered.
    SampleRun RunSamples(const std::string& filter) const {
        std::vector<std::string> environment;
        for (char** each = environ; *each; ++each) {
            // How this test itself was started has no bearing on the run.
            const std::string_view entry = *each;
            if (!entry.starts_with(IsolatedRun::kChildMarker) && !entry.starts_with("GTEST_"))
                environment.emplace_back(entry);
        }
        environment.push_back(kSamplesVariable + ("=" + folder.string()));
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
        EXPECT_EQ(error, 0);
        SampleRun run;
        waitpid(pid, &run.status, 0);
        run.status = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : 128 + WTERMSIG(run.status);
        run.output = ReadFile(folder / "output").value_or("");
        return run;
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

}  // namespace
}  // namespace tuppo
