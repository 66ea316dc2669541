/*
 * Starts this same program again with an environment variable that makes it register the samples,
 * then watches from outside how they end. The run's output goes to a file in the test's folder,
 * and samples that start a process leave both process ids beside it. The tests poll for those ids,
 * then for the end of each process. That works for processes which this one did not start itself
 * because the constructor makes it the adopter of orphaned descendants, before any run begins.
 */
#include "support/SamplesTest.h"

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
#include <system_error>
#include <thread>

#include "engine/base/Files.h"
#include "support/IsolatedRun.h"
#include "support/SpawnAttributes.h"

namespace tuppo {
namespace {

/// Registers the samples below in the runs that the tests start. Its value is the folder where they leave
/// word of what they did.
constexpr const char* kSamplesVariable = "PELLTUPPO_ISOLATION_SAMPLES";
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// How many counting samples have run in this process. Each of the two expects 1, which holds for
// both only if they run apart; in a shared process the second would see 2.
int runs = 0;

// Turns a function into a test, so that samples can be registered at run time. TEST would register
// them in every run of the program.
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
    // With no new mask given, the call changes nothing and only reads the current one.
    pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
    EXPECT_FALSE(sigismember(&blocked, SIGUSR1)) << "SIGUSR1 is blocked";
}

/// Starts a process that would sleep long, in this one's process group, and leaves word of both ids in the
/// samples' folder.
void StartGrandchild(const std::string& name) {
    // posix_spawnp takes its arguments as pointers to writable characters, hence arrays rather
    // than literals.
    char program[] = "sleep";
    char duration[] = "1000";
    char* arguments[] = {program, duration, nullptr};
    pid_t grandchild = 0;
    // A failed start returns from here with no ids written, so Pids gives up after its wait and
    // yields zeros.
    ASSERT_EQ(posix_spawnp(&grandchild, program, nullptr, nullptr, arguments, environ), 0);
    const std::filesystem::path folder = std::getenv(kSamplesVariable);
    WriteFile(folder / (name + ".pids"), std::to_string(getpid()) + " " + std::to_string(grandchild));
}

// GoogleTest calls the factory for a new Sample when the test runs, and deletes it afterwards. All
// samples of a suite share the one fixture type, as GoogleTest demands.
void Register(const char* suite, const char* name, std::function<void()> body) {
    ::testing::RegisterTest(suite, name, nullptr, nullptr, __FILE__, __LINE__,
                            [body = std::move(body)] { return new Sample(body); });
}

// Initialized before main, because GoogleTest must know its tests before RUN_ALL_TESTS. The value
// itself is not used.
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
    Register("IsolatedRunProcessSample", "BeginsWithDefaultSignals", ExpectDefaultSignals);
    Register("IsolatedRunProcessSample", "LeavesAGrandchild", [] { StartGrandchild("LeavesAGrandchild"); });
    Register("IsolatedRunProcessSample", "SleepsWithAGrandchild", [] {
        StartGrandchild("SleepsWithAGrandchild");
        // Comes back only once a signal handler has run, so the sample stays until it is killed.
        pause();
    });
    // Passes, and so says its report, but its process fails after, as when a sanitizer finds a leak.
    Register("IsolatedRunProcessSample", "FailsOnItsWayOut", [] {
        // Runs when the process exits after main, by which time GoogleTest has written its report.
        // _Exit replaces the status with 4 and need not flush, so the line is flushed by hand.
        std::atexit([] {
            std::puts("on its way out");
            std::fflush(stdout);
            std::_Exit(4);
        });
    });
    Register("IsolatedRunProcessSample", "DISABLED_IsLeftOut", [] {});
    return true;
}();

/// How a process ended, as waitpid gives it, or that it still runs.
std::string Ending(pid_t pid, bool wait) {
    int status = 0;
    // With WNOHANG, 0 means that the child still runs; -1 means that it is no child or was reaped
    // before. Success reaps it, so asking again gives "not a child of this process".
    const pid_t got = waitpid(pid, &status, wait ? 0 : WNOHANG);
    if (got == 0) return "still running";
    if (got != pid) return "not a child of this process";
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    return "ended with exit status " + std::to_string(WEXITSTATUS(status));
}

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end closes
// the list, as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

// What the samples leave behind when their processes end comes to this process, which can then tell how it
// ended.
SamplesTest::SamplesTest() {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

pid_t SamplesTest::StartSamples(const std::string& filter, const SampleExtras& extras) const {
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) {
        // How this test itself was started has no bearing on the run.
        const std::string_view entry = *each;
        // With the marker set, main would take the new program for a child of a run and set up no
        // IsolatedRun at all.
        if (!entry.starts_with(IsolatedRun::kChildMarker) && !entry.starts_with("GTEST_"))
            environment.emplace_back(entry);
    }
    environment.push_back(kSamplesVariable + ("=" + folder.string()));
    environment.insert(environment.end(), extras.variables.begin(), extras.variables.end());
    // The link gives the full path of this program, which still holds after the change of folder
    // below.
    std::vector<std::string> arguments = {std::filesystem::read_symlink("/proc/self/exe"),
                                          "--gtest_filter=" + filter};
    arguments.insert(arguments.end(), extras.options.begin(), extras.options.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "output").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added, so standard output already leads to the file
    // here. Both streams then share one file position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const SpawnAttributes attributes;
    pid_t pid = 0;
    // The error number is returned, not left in errno. The lists from Pointers live until the call
    // is over.
    const int error = posix_spawn(&pid, arguments[0].c_str(), &actions,
                                  extras.inheritingSignals ? nullptr : attributes.Get(),
                                  Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start the samples");
    return pid;
}

SamplesTest::Outcome SamplesTest::RunSamples(const std::string& filter, const SampleExtras& extras) const {
    const pid_t pid = StartSamples(filter, extras);
    Outcome outcome;
    waitpid(pid, &outcome.status, 0);
    // A sample run killed by signal 9 gives 128 + 9 = 137, as a shell would say.
    outcome.status = WIFEXITED(outcome.status) ? WEXITSTATUS(outcome.status) : 128 + WTERMSIG(outcome.status);
    outcome.output = ReadFile(folder / "output").value_or("");
    return outcome;
}

std::pair<pid_t, pid_t> SamplesTest::Pids(const std::string& sample) const {
    const auto give = std::chrono::steady_clock::now() + kDeathTime;
    std::optional<std::string> pids;
    while (!(pids = ReadFile(folder / (sample + ".pids"))) && std::chrono::steady_clock::now() < give)
        std::this_thread::sleep_for(kPollInterval);
    // Callers must check for zero before they go on: waitpid and kill take 0 to mean this
    // process's own group.
    std::istringstream read(pids.value_or("0 0"));
    std::pair<pid_t, pid_t> both;
    read >> both.first >> both.second;
    return both;
}

std::string SamplesTest::EndingOf(pid_t pid) {
    const auto give = std::chrono::steady_clock::now() + kDeathTime;
    // The first look comes at once, and the sleep between looks is the loop's step.
    for (std::string ending;; std::this_thread::sleep_for(kPollInterval)) {
        if ((ending = Ending(pid, false)) != "still running") return ending;
        if (std::chrono::steady_clock::now() > give) break;
    }
    // Waiting without WNOHANG reaps the process before the next test. How it ended is dropped,
    // since the kill caused it.
    kill(pid, SIGKILL);
    Ending(pid, true);
    return "still running";
}

}  // namespace tuppo
