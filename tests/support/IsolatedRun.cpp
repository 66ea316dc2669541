#include "support/IsolatedRun.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "support/SpawnAttributes.h"

namespace tuppo {
namespace {

/// As long as CTest gives a test.
constexpr auto kDefaultTimeout = std::chrono::seconds(600);
/// Whole seconds, for a run that should give up on a test sooner.
constexpr const char* kTimeoutVariable = "PELLTUPPO_TEST_TIMEOUT";
/// The run's process id, in the environment of each test's process; one without it, as a program started
/// by hand with the child marker, has no run to follow.
constexpr const char* kRunVariable = "PELLTUPPO_TEST_CHILD_OF";
constexpr auto kPollInterval = std::chrono::milliseconds(10);

constexpr const char* kGreen = "32";
constexpr const char* kRed = "31";
constexpr const char* kYellow = "33";

/// The signal that asked the run to stop, if one has.
volatile std::sig_atomic_t stopSignal = 0;

void NoteStop(int signal) {
    stopSignal = signal;
}

/// Each test runs in a process group of its own, which the signals that a terminal sends do not reach: the
/// run takes them, and ends the tests before itself. A signal that it came with ignored stays ignored.
/// SIGPIPE is one too: a run piped into `head` that has printed enough stops, as any program would, rather
/// than run every test on with no one to read of them.
void CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue;
        action.sa_handler = NoteStop;
        action.sa_flags = 0;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

/// What a test's process gets when its run goes. The tests use neither real-time signals nor their
/// handlers, while they ignore or block some of the others now and then.
int RunGoneSignal() {
    return SIGRTMIN + 1;
}

/// The whole group: the test's process leads it, and what it started is in it.
void EndGroup(int) {
    kill(0, SIGKILL);
}

std::chrono::seconds Timeout() {
    const char* text = std::getenv(kTimeoutVariable);
    if (!text) return kDefaultTimeout;
    char* end = nullptr;
    const long seconds = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || seconds <= 0)
        throw std::invalid_argument(kTimeoutVariable + std::string(" is not a whole number of seconds"));
    return std::chrono::seconds(seconds);
}

std::string Count(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

int Cores() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

bool WantsColour() {
    const std::string flag = GTEST_FLAG_GET(color);
    const char* term = std::getenv("TERM");
    if (flag == "auto") return isatty(STDOUT_FILENO) && term && std::strcmp(term, "dumb") != 0;
    return flag == "yes" || flag == "true" || flag == "t" || flag == "1";
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string ReadAll(int file) {
    std::string text;
    char buffer[65536];
    lseek(file, 0, SEEK_SET);
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
}

/// Whether GoogleTest's output has a line of this mark for this test.
bool Says(const std::string& output, const std::string& mark, const std::string& name) {
    const std::string line = mark + " " + name;
    for (auto at = output.find(line); at != output.npos; at = output.find(line, at + 1)) {
        const char next = output[at + line.size()];
        if ((at == 0 || output[at - 1] == '\n') && (next == ' ' || next == '\n')) return true;
    }
    return false;
}

/// A child's output less what GoogleTest says around one test, which the run says in its own lines.
std::string OwnLines(const std::string& output) {
    static const std::regex framing(
        R"(\[[A-Z =-]{10}\] .*|Note: Google Test filter = .*| *\d+ FAILED TESTS?|  YOU HAVE \d+ DISABLED TESTS?|\s*)");
    std::istringstream lines(output);
    std::string own;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, framing)) own += line + "\n";
    }
    return own;
}

/// How a child that failed ended, in a line and with the newline, or nothing where its output says.
std::string Ending(int status, std::optional<std::chrono::seconds> timedOut, bool saidFailed) {
    if (timedOut) return "Killed after " + std::to_string(timedOut->count()) + " s.\n";
    if (WIFSIGNALED(status))
        return "Ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
               ").\n";
    if (WEXITSTATUS(status) == 0) return "Ended without running the test.\n";
    return saidFailed ? "" : "Ended with exit status " + std::to_string(WEXITSTATUS(status)) + ".\n";
}

}  // namespace

IsolatedRun::IsolatedRun(std::vector<std::string> arguments)
    : arguments(std::move(arguments)), timeout(Timeout()) {
    // A child runs exactly the test that it is given, whichever shard this process was.
    for (char** each = environ; *each; ++each) {
        const std::string_view entry = *each;
        if (!entry.starts_with("GTEST_TOTAL_SHARDS=") && !entry.starts_with("GTEST_SHARD_INDEX="))
            environment.emplace_back(entry);
    }
    environment.push_back(kChildMarker + std::string("=1"));
    environment.push_back(kRunVariable + ("=" + std::to_string(getpid())));
}

void IsolatedRun::EndWithRun() {
    const char* run = std::getenv(kRunVariable);
    if (!run) return;
    struct sigaction action {};
    action.sa_handler = EndGroup;
    sigemptyset(&action.sa_mask);
    sigaction(RunGoneSignal(), &action, nullptr);
    prctl(PR_SET_PDEATHSIG, RunGoneSignal());
    // A run that went before the line above sends nothing; this process has another parent by now.
    if (std::to_string(getppid()) != run) EndGroup(0);
}

void IsolatedRun::OnTestProgramStart(const ::testing::UnitTest& unitTest) {
    std::vector<const ::testing::TestInfo*> reported;
    for (int s = 0; s < unitTest.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unitTest.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.is_reportable()) reported.push_back(&test);
            if (!test.should_run()) continue;
            names.push_back(suite.name() + std::string(".") + test.name());
            tests.push_back(&test);
        }
        suites += suite.should_run();
    }
    if (names.size() < 2) return;

    // A child gets its signal when the thread that started it ends, rather than the whole run.
    if (gettid() != getpid()) throw std::logic_error("the tests must be started from the main thread");
    disabled = unitTest.reportable_disabled_test_count();
    inColour = WantsColour();
    CatchStopSignals();
    report = TestReport::Asked(std::filesystem::path(arguments[0]).filename(), std::move(reported));
    const int repeat = GTEST_FLAG_GET(repeat);
    bool passed = true;
    for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration);
        passed = RunEach() && passed;
    }
    report.reset();
    std::fflush(stdout);
    std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool IsolatedRun::RunEach() {
    const std::string filter = GTEST_FLAG_GET(filter);
    if (filter != "*") Print("Note: Google Test filter = " + filter + "\n", kYellow);
    const int jobs = std::min<int>(Cores(), names.size());
    Print("[==========]", kGreen);
    std::printf(" Running %s from %s.\n", Count(names.size(), "test").c_str(),
                Count(suites, "test suite").c_str());
    Print("[----------]", kGreen);
    std::printf(" Each in a process of its own, %d at a time.\n", jobs);
    std::fflush(stdout);

    const auto start = SteadyClock::now();
    const auto began = std::chrono::system_clock::now();
    std::vector<Child> running;
    std::vector<std::optional<Verdict>> verdicts(names.size());
    bool failed = false;
    try {
        for (int next = 0; next < static_cast<int>(names.size()) || !running.empty();) {
            while (static_cast<int>(running.size()) < jobs && next < static_cast<int>(names.size()))
                running.push_back(Start(next++));
            std::this_thread::sleep_for(kPollInterval);
            if (stopSignal != 0) Stop(running);
            std::erase_if(running, [&](const Child& child) {
                int status = 0;
                const bool timedOut = SteadyClock::now() - child.start > timeout;
                if (!Ended(child, timedOut, status)) return false;
                verdicts[child.index] = Report(child, status, timedOut);
                failed = failed || verdicts[child.index] == Verdict::Failed;
                close(child.output);
                return true;
            });
            if (failed && GTEST_FLAG_GET(fail_fast)) next = names.size();
        }
    } catch (...) {
        EndAll(running);
        throw;
    }
    PrintSummary(verdicts, SteadyClock::now() - start);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start);
    const bool written = !report || report->Write(began, took);
    return written && !failed;
}

IsolatedRun::Child IsolatedRun::Start(int index) const {
    std::vector<std::string> command = arguments;
    // Later options win. The child's verdict is read from its output, so that has to be plain and whole,
    // and its report, if one is asked for, goes to a file of its own.
    for (const std::string& option :
         {"--gtest_filter=" + names[index], std::string("--gtest_repeat=1"), std::string("--gtest_brief=0"),
          std::string("--gtest_color=no"), report ? report->ChildOption(*tests[index]) : "--gtest_output="})
        command.push_back(option);
    std::vector<std::string> variables = environment;

    Child child{.index = index,
                .output = memfd_create("test-output", MFD_CLOEXEC),
                .start = SteadyClock::now(),
                .began = std::chrono::system_clock::now()};
    if (child.output < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start " + names[index]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, child.output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, child.output, STDERR_FILENO);
    const SpawnAttributes attributes(SpawnAttributes::Group::OwnGroup);
    const int error = posix_spawn(&child.pid, "/proc/self/exe", &actions, attributes.Get(),
                                  Pointers(command).data(), Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        close(child.output);
        throw std::system_error(error, std::generic_category(), "cannot start " + names[index]);
    }
    return child;
}

bool IsolatedRun::Ended(const Child& child, bool timedOut, int& status) const {
    if (timedOut) kill(-child.pid, SIGKILL);
    siginfo_t ended{};
    const int options = WEXITED | WNOWAIT | (timedOut ? 0 : WNOHANG);
    if (waitid(P_PID, child.pid, &ended, options) != 0 || ended.si_pid == 0) return false;
    // Until the child is reaped its number is taken, and so is that of its group.
    kill(-child.pid, SIGKILL);
    waitpid(child.pid, &status, 0);
    return true;
}

void IsolatedRun::Stop(const std::vector<Child>& running) {
    EndAll(running);
    report.reset();
    std::fflush(stdout);
    const int signal = stopSignal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

void IsolatedRun::EndAll(const std::vector<Child>& running) {
    for (const Child& child : running) {
        kill(-child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
    }
}

IsolatedRun::Verdict IsolatedRun::Report(const Child& child, int status, bool timedOut) const {
    const std::string& name = names[child.index];
    const std::string output = ReadAll(child.output);
    const bool ended = !timedOut && WIFEXITED(status);
    Verdict verdict = Verdict::Failed;
    if (ended && WEXITSTATUS(status) == 0 && Says(output, "[       OK ]", name)) verdict = Verdict::Passed;
    if (ended && WEXITSTATUS(status) == 0 && Says(output, "[  SKIPPED ]", name)) verdict = Verdict::Skipped;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - child.start);
    std::string ending;
    std::string failure;
    if (verdict == Verdict::Failed) {
        ending = Ending(status, timedOut ? std::optional(timeout) : std::nullopt,
                        Says(output, "[  FAILED  ]", name));
        failure = OwnLines(output) + ending;
    }
    PrintVerdict(name, verdict, failure, took);
    if (report) {
        // Where the child's own report is silent on its failure, the run's words for it go in instead.
        const std::string message = ending.empty() ? "Failed." : ending.substr(0, ending.size() - 1);
        report->Add(
            *tests[child.index],
            {.verdict = verdict, .start = child.began, .took = took, .message = message, .detail = failure});
    }
    return verdict;
}

void IsolatedRun::PrintVerdict(const std::string& name, Verdict verdict, const std::string& failure,
                               std::chrono::milliseconds took) const {
    // As GoogleTest's, the brief output shows failures alone.
    const bool brief = GTEST_FLAG_GET(brief);
    if (brief && verdict != Verdict::Failed) return;
    if (!brief) {
        Print("[ RUN      ]", kGreen);
        std::printf(" %s\n", name.c_str());
    }
    if (verdict == Verdict::Failed) {
        std::printf("%s", failure.c_str());
        Print("[  FAILED  ]", kRed);
    } else {
        Print(verdict == Verdict::Passed ? "[       OK ]" : "[  SKIPPED ]", kGreen);
    }
    std::printf(" %s (%lld ms)\n", name.c_str(), static_cast<long long>(took.count()));
    std::fflush(stdout);
}

void IsolatedRun::PrintSummary(const std::vector<std::optional<Verdict>>& verdicts,
                               SteadyClock::duration took) const {
    const auto count = [&](Verdict verdict) {
        return static_cast<int>(std::ranges::count(verdicts, verdict));
    };
    const int failed = count(Verdict::Failed);
    Print("[==========]", kGreen);
    std::printf(" %s from %s ran. (%lld ms total)\n", Count(names.size(), "test").c_str(),
                Count(suites, "test suite").c_str(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    Print("[  PASSED  ]", kGreen);
    std::printf(" %s.\n", Count(count(Verdict::Passed), "test").c_str());
    const auto list = [&](Verdict verdict, const char* mark, const char* colour) {
        if (count(verdict) == 0) return;
        Print(mark, colour);
        std::printf(" %s, listed below:\n", Count(count(verdict), "test").c_str());
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (verdicts[index] != verdict) continue;
            Print(mark, colour);
            std::printf(" %s\n", names[index].c_str());
        }
    };
    list(Verdict::Skipped, "[  SKIPPED ]", kGreen);
    list(Verdict::Failed, "[  FAILED  ]", kRed);
    if (failed > 0) std::printf("\n%2d FAILED %s\n", failed, failed == 1 ? "TEST" : "TESTS");
    if (disabled > 0 && !GTEST_FLAG_GET(also_run_disabled_tests)) {
        if (failed == 0) std::printf("\n");
        Print("  YOU HAVE " + std::to_string(disabled) + " DISABLED " + (disabled == 1 ? "TEST" : "TESTS"),
              kYellow);
        std::printf("\n\n");
    }
    std::fflush(stdout);
}

void IsolatedRun::Print(const std::string& mark, const char* colour) const {
    if (inColour)
        std::printf("\033[0;%sm%s\033[m", colour, mark.c_str());
    else
        std::printf("%s", mark.c_str());
}

}  // namespace tuppo
