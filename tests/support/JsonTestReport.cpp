/*
 * Gathers the JSON reports that single-test processes leave into one report. The case of each
 * finished test is lifted out of its process's file, or built here when that file has none, and
 * kept under the test's address. Saving then moves the cases into their suites and empties the
 * map, so every test that a suite lists must have been taken first.
 */
#include "support/JsonTestReport.h"

#include <fstream>

namespace tuppo {
namespace {

/// The case of the test in a report of its process, or null.
Json Find(const Json& report, const ::testing::TestInfo& test) {
    // A missing key reads as an empty list or name, so a report without the test falls through to
    // null.
    for (const Json& suite : report.value("testsuites", Json::array())) {
        if (suite.value("name", "") != test.test_suite_name()) continue;
        for (const Json& found : suite.value("testsuite", Json::array())) {
            if (found.value("name", "") == test.name()) return found;
        }
    }
    return nullptr;
}

}  // namespace

JsonTestReport::JsonTestReport(std::filesystem::path file, std::vector<const ::testing::TestInfo*> reported)
    : TestReport("json", std::move(file), std::move(reported)) {}

void JsonTestReport::Take(const ::testing::TestInfo& test, const std::filesystem::path& file,
                          const Run& run) {
    std::ifstream input(file);
    // With exceptions off, a file that is missing, empty or cut short parses to a discarded value.
    // That is no object, so the case is made from the run instead.
    const Json report = Json::parse(input, nullptr, false);
    Json taken = report.is_object() ? Find(report, test) : nullptr;
    if (!taken.is_object()) taken = Make(test, run);
    // A process can fail after it has written a passing report, as the sample FailsOnItsWayOut
    // does. Failures that the test recorded itself are kept as they are.
    if (run.verdict == Verdict::Failed && !taken.contains("failures"))
        taken["failures"] = Json::array({{{"failure", run.detail}, {"type", ""}}});
    cases[&test] = std::move(taken);
}

void JsonTestReport::TakeDisabled(const ::testing::TestInfo& test) {
    // Write sends only tests that should not run this way, so Make marks the case NOTRUN and
    // SUPPRESSED.
    cases[&test] = Make(test, {});
}

bool JsonTestReport::Save(const std::filesystem::path& file, const std::vector<Suite>& suites,
                          const Totals& all) {
    Json report = {{"tests", all.tests},
                   {"failures", all.failures},
                   {"disabled", all.disabled},
                   {"errors", 0},
                   {"timestamp", LocalTime(all.start, false) + "Z"},
                   {"time", Seconds(all.took) + "s"},
                   {"name", "AllTests"},
                   {"testsuites", Json::array()}};
    for (const Suite& suite : suites) {
        Json tests = Json::array();
        // A test with no case makes at() throw. The move leaves hollow entries behind, which the
        // clear below drops.
        for (const ::testing::TestInfo* test : suite.tests) tests.push_back(std::move(cases.at(test)));
        report["testsuites"].push_back({{"name", suite.name},
                                        {"tests", suite.totals.tests},
                                        {"failures", suite.totals.failures},
                                        {"disabled", suite.totals.disabled},
                                        {"errors", 0},
                                        {"timestamp", LocalTime(suite.totals.start, false) + "Z"},
                                        {"time", Seconds(suite.totals.took) + "s"},
                                        {"testsuite", std::move(tests)}});
    }
    cases.clear();
    std::ofstream output(file);
    // A test's output need not be valid UTF-8.
    output << report.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    // Flushing first brings out a write error that the buffer would still hide; a file that did
    // not open gives false too.
    return static_cast<bool>(output.flush());
}

Json JsonTestReport::Make(const ::testing::TestInfo& test, const Run& run) {
    Json made = {{"name", test.name()}};
    if (test.value_param()) made["value_param"] = test.value_param();
    if (test.type_param()) made["type_param"] = test.type_param();
    made["file"] = test.file();
    made["line"] = test.line();
    made["status"] = test.should_run() ? "RUN" : "NOTRUN";
    made["result"] = test.should_run() ? "COMPLETED" : "SUPPRESSED";
    made["timestamp"] = LocalTime(run.start, false) + "Z";
    made["time"] = Seconds(run.took) + "s";
    made["classname"] = test.test_suite_name();
    return made;
}

}  // namespace tuppo
