/*
 * Makes the one report that --gtest_output asks for out of tests that ran in separate processes.
 * Each process is told to write to a file of its own in a private folder; once it has ended, the
 * class for the chosen format takes what it needs from that file, which is then deleted. Writing
 * walks the reported tests in their given order, groups them into suites with totals and leaves
 * the format to the subclass. All results must be added before that, as it clears them.
 */
#include "support/TestReport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <system_error>

#include "support/JsonTestReport.h"
#include "support/XmlTestReport.h"

namespace tuppo {
namespace {

/// GoogleTest's rules: the kind alone writes test_detail in the working folder, and a path that ends in
/// '/' is a folder, where the file is named after the program and numbered rather than write over another.
std::filesystem::path FileFor(const std::string& flag, const std::string& kind, const std::string& program) {
    // For a program named "tests", "json" gives test_detail.json, and "json:out/" gives
    // out/tests.json, or out/tests_1.json if that exists.
    const auto colon = flag.find(':');
    if (colon == std::string::npos) return std::filesystem::current_path() / ("test_detail." + kind);
    const std::string given = flag.substr(colon + 1);
    // An absolute path replaces the working folder here.
    const std::filesystem::path path = std::filesystem::current_path() / given;
    // Nothing after the colon counts as the working folder, and is tested first because back()
    // needs a character.
    if (!given.empty() && given.back() != '/') return path;
    for (int number = 0;; ++number) {
        const std::string suffix = number == 0 ? "" : "_" + std::to_string(number);
        std::filesystem::path numbered = path / (program + suffix + "." + kind);
        if (!std::filesystem::exists(numbered)) return numbered;
    }
}

std::filesystem::path MakePrivateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelltuppo-reports-XXXXXX").string();
    // Writes the name that it chose over the X's, so `pattern` then holds the folder's path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a folder for the test reports");
    return pattern;
}

}  // namespace

std::unique_ptr<TestReport> TestReport::Asked(const std::string& program,
                                              std::vector<const ::testing::TestInfo*> reported) {
    const std::string flag = GTEST_FLAG_GET(output);
    // Without a colon this is the whole flag. An empty flag matches no kind, so no report is made.
    const std::string kind = flag.substr(0, flag.find(':'));
    // GoogleTest has warned of a kind that it does not know.
    if (kind != "xml" && kind != "json") return nullptr;
    std::filesystem::path file = FileFor(flag, kind, program);
    if (kind == "xml") return std::make_unique<XmlTestReport>(std::move(file), std::move(reported));
    return std::make_unique<JsonTestReport>(std::move(file), std::move(reported));
}

TestReport::TestReport(std::string kind, std::filesystem::path file,
                       std::vector<const ::testing::TestInfo*> reported)
    : kind(std::move(kind)),
      file(std::move(file)),
      reported(std::move(reported)),
      folder(MakePrivateFolder()) {}

TestReport::~TestReport() {
    // Taking an error code keeps the removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TestReport::ChildOption(const ::testing::TestInfo& test) const {
    return "--gtest_output=" + kind + ":" + ChildFile(test).string();
}

void TestReport::Add(const ::testing::TestInfo& test, const Run& run) {
    const std::filesystem::path child = ChildFile(test);
    // Must come before the removal below, since the subclass reads the file.
    Take(test, child, run);
    runs[&test] = run;
    std::error_code ignored;
    std::filesystem::remove(child, ignored);
}

bool TestReport::Write(std::chrono::system_clock::time_point start, std::chrono::milliseconds took) {
    std::vector<Suite> suites;
    Totals all{.took = took, .start = start};
    for (const ::testing::TestInfo* test : reported) {
        const auto found = runs.find(test);
        const Run* run = found == runs.end() ? nullptr : &found->second;
        // What --gtest_fail_fast left out did not run, and has no verdict.
        if (test->should_run() && !run) continue;
        if (!run) TakeDisabled(*test);
        // Only the last suite is compared, so tests of one suite must stand together in
        // `reported`, or it would be listed twice.
        if (suites.empty() || suites.back().name != test->test_suite_name())
            suites.push_back(
                {.name = test->test_suite_name(), .totals = {.start = run ? run->start : start}});
        suites.back().tests.push_back(test);
        Count(suites.back().totals, run);
        Count(all, run);
        // Two tests of 300 ms side by side add up to 600 ms for their suite, though the run itself
        // may take about 300.
        if (run) suites.back().totals.took += run->took;
    }
    runs.clear();
    std::error_code ignored;
    // A failure here shows when Save cannot write the file.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (Save(file, suites, all)) return true;
    std::fprintf(stderr, "Unable to write the test report \"%s\"\n", file.c_str());
    return false;
}

void TestReport::Count(Totals& totals, const Run* run) {
    // A null run stands for a disabled test. Each condition adds 0 or 1, and checks for null
    // before it looks at the verdict.
    ++totals.tests;
    totals.disabled += !run;
    totals.failures += run && run->verdict == Verdict::Failed;
    totals.skipped += run && run->verdict == Verdict::Skipped;
}

std::string TestReport::Seconds(std::chrono::milliseconds duration) {
    std::ostringstream text;
    // 1234 ms gives "1.234" and 2000 ms gives "2". The stream keeps six significant digits, so
    // 1234567 ms gives "1234.57".
    text << static_cast<double>(duration.count()) * 1e-3;
    return text.str();
}

std::string TestReport::LocalTime(std::chrono::system_clock::time_point moment, bool withMillis) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    if (!withMillis) return text;
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()) % 1000;
    char fraction[8];
    // Padded with zeros, so 7 ms gives ".007" rather than ".7".
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis.count()));
    return text + std::string(fraction);
}

std::filesystem::path TestReport::ChildFile(const ::testing::TestInfo& test) const {
    // Files are numbered by the test's place in `reported`, so the third test of a JSON report
    // gets 2.json. Names would not do, as those of parameterized tests contain '/'.
    const auto index = std::ranges::find(reported, &test) - reported.begin();
    return folder / (std::to_string(index) + "." + kind);
}

}  // namespace tuppo
