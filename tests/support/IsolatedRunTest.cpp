#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "support/IsolatedRun.h"

namespace tuppo {
namespace {

/// Registers the samples below, which misbehave on purpose, in the runs that the tests start.
constexpr const char* kSamplesVariable = "PELLTUPPO_ISOLATION_SAMPLES";

int runs = 0;

class Sample : public ::testing::Test {
public:
    explicit Sample(std::function<void()> body) : body(std::move(body)) {}
    void TestBody() override { body(); }

private:
    std::function<void()> body;
};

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
    for (const auto& [name, body] : samples) {
        ::testing::RegisterTest("IsolatedRunSample", name, nullptr, nullptr, __FILE__, __LINE__,
                                [body] { return new Sample(body); });
    }
    return true;
}();

struct SampleRun {
    std::string output;
    int status = 0;
};

/// This program on the samples that the filter chooses, as if started by hand.
SampleRun RunSamples(const std::string& filter) {
    const std::string command = "env -u " + std::string(IsolatedRun::kChildMarker) + " " + kSamplesVariable +
                                "=1 " + std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter='IsolatedRunSample." + filter + "' 2>&1";
    SampleRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, got);
    run.status = WEXITSTATUS(pclose(pipe));
    return run;
}

TEST(IsolatedRunTest, RunsEachTestApartAndReportsHowItEnded) {
    const SampleRun run = RunSamples("*");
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

TEST(IsolatedRunTest, LeavesASingleTestToGoogleTest) {
    const SampleRun run = RunSamples("Fails");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, ::testing::HasSubstr("[==========] Running 1 test from 1 test suite."));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("process of its own")));
}

}  // namespace
}  // namespace tuppo
