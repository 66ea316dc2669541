#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tuppo {

/// The one report that `--gtest_output` asks for, in GoogleTest's own form, of a run whose tests each ran
/// in a process of its own. Each process writes its own report to a private folder, and this puts them
/// together in the order of the tests, with the disabled ones that GoogleTest lists too. A process that
/// crashed or was killed wrote none, or one that does not tell why the run failed it; the report then
/// shows the failure in the run's words.
class TestReport {
public:
    enum class Verdict { Passed, Skipped, Failed };

    /// What the run saw of a test's process, which has ended.
    struct Run {
        Verdict verdict = Verdict::Failed;
        std::chrono::system_clock::time_point start;
        std::chrono::milliseconds took{};
        /// For a failure: how the process ended, in a line, and its output with that line.
        std::string message;
        std::string detail;
    };

    /// The report that GoogleTest's `output` flag asks for, or nothing when it asks for none of a kind that
    /// this knows. Its file is named by GoogleTest's rules, with `program` naming it in a folder.
    /// `reported` are the tests that it lists, in order.
    static std::unique_ptr<TestReport> Asked(const std::string& program,
                                             std::vector<const ::testing::TestInfo*> reported);
    /// Removes the private folder.
    virtual ~TestReport();
    TestReport(const TestReport&) = delete;
    TestReport& operator=(const TestReport&) = delete;

    /// The option that has the process of `test` write its own report where `Add` will read it.
    std::string ChildOption(const ::testing::TestInfo& test) const;
    /// Takes in the report of the process of `test`, which has ended, and removes it.
    void Add(const ::testing::TestInfo& test, const Run& run);
    /// Writes the tests added since the last time, to the same file each time, as GoogleTest does each
    /// repetition. False, once it has said why, when the file cannot be written.
    bool Write(std::chrono::system_clock::time_point start, std::chrono::milliseconds took);

protected:
    /// What GoogleTest counts of a suite, or of all of them.
    struct Totals {
        int tests = 0;
        int failures = 0;
        int disabled = 0;
        int skipped = 0;
        std::chrono::milliseconds took{};
        std::chrono::system_clock::time_point start;
    };

    struct Suite {
        std::string name;
        Totals totals;
        std::vector<const ::testing::TestInfo*> tests;
    };

    TestReport(std::string kind, std::filesystem::path file,
               std::vector<const ::testing::TestInfo*> reported);

    /// Keeps the case of `test` from the report at `file`, or makes one where it has none. A failed run's
    /// case shows a failure.
    virtual void Take(const ::testing::TestInfo& test, const std::filesystem::path& file, const Run& run) = 0;
    /// Keeps the case of a disabled test.
    virtual void TakeDisabled(const ::testing::TestInfo& test) = 0;
    /// Writes the kept cases, which are then forgotten, in these suites. False when it cannot.
    virtual bool Save(const std::filesystem::path& file, const std::vector<Suite>& suites,
                      const Totals& all) = 0;

    /// As GoogleTest gives a duration: "0.012".
    static std::string Seconds(std::chrono::milliseconds duration);
    /// As GoogleTest gives a moment, in local time: "2025-03-12T10:00:00", and ".000" if `withMillis`.
    static std::string LocalTime(std::chrono::system_clock::time_point moment, bool withMillis);

private:
    /// Counts a test, which is disabled when it has no run.
    static void Count(Totals& totals, const Run* run);
    std::filesystem::path ChildFile(const ::testing::TestInfo& test) const;

    std::string kind;
    std::filesystem::path file;
    std::vector<const ::testing::TestInfo*> reported;
    std::filesystem::path folder;
    std::map<const ::testing::TestInfo*, Run> runs;
};

}  // namespace tuppo
