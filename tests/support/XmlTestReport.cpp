/*
 * Gathers test cases as XML nodes and writes them out as one report in GoogleTest's layout. Each
 * case is copied from the report of the test's own process or made from what the run knows, and
 * lives in `kept`, while `cases` maps the test to its node there. Saving copies the nodes into a
 * new document under their suites and then empties both, so the next repetition starts with
 * nothing.
 */
#include "support/XmlTestReport.h"

#include <algorithm>

namespace tuppo {
namespace {

/// The case of the test in a report of its process, if it is there.
pugi::xml_node Find(const pugi::xml_document& report, const ::testing::TestInfo& test) {
    for (const pugi::xml_node suite : report.child("testsuites").children("testsuite")) {
        // The `string_view` makes this compare the characters; two plain `const char*` would
        // compare as addresses.
        if (suite.attribute("name").value() != std::string_view(test.test_suite_name())) continue;
        if (const pugi::xml_node found = suite.find_child_by_attribute("testcase", "name", test.name()))
            return found;
    }
    return {};
}

/// XML 1.0 has no place for most control characters, which a test's output may hold.
std::string Printable(std::string text) {
    // The cast matters where `char` is signed: the bytes of UTF-8 text from 0x80 up would be
    // negative, count as below 0x20 and be erased. A colour code such as ESC "[31m" loses its ESC
    // and keeps "[31m".
    std::erase_if(text, [](char each) {
        return static_cast<unsigned char>(each) < 0x20 && each != '\t' && each != '\n' && each != '\r';
    });
    return text;
}

// Appends without looking for an attribute of that name, so set each name once per node.
void Set(pugi::xml_node node, const char* name, const std::string& value) {
    node.append_attribute(name).set_value(value.c_str());
}

}  // namespace

XmlTestReport::XmlTestReport(std::filesystem::path file, std::vector<const ::testing::TestInfo*> reported)
    : TestReport("xml", std::move(file), std::move(reported)) {}

void XmlTestReport::Take(const ::testing::TestInfo& test, const std::filesystem::path& file, const Run& run) {
    pugi::xml_document report;
    // A missing or broken file and a report without this test both give an empty node, which leads
    // to `Make`.
    const pugi::xml_node own = report.load_file(file.c_str()) ? Find(report, test) : pugi::xml_node();
    // `report` ends with this method, so the case has to be copied into `kept` for its node to
    // stay valid.
    pugi::xml_node taken = own ? kept.append_copy(own) : Make(test, run);
    // A failure that the process reported itself stays as it is. The run's words are added only
    // where a failed run has a case without any, such as one from a process that ended badly after
    // its report was written.
    if (run.verdict == Verdict::Failed && !taken.child("failure")) {
        pugi::xml_node failure = taken.prepend_child("failure");
        Set(failure, "message", run.message);
        Set(failure, "type", "");
        failure.append_child(pugi::node_cdata).set_value(Printable(run.detail).c_str());
    }
    cases[&test] = taken;
}

void XmlTestReport::TakeDisabled(const ::testing::TestInfo& test) {
    // The empty run gives a time of zero and the clock's epoch as the start.
    cases[&test] = Make(test, {});
}

bool XmlTestReport::Save(const std::filesystem::path& file, const std::vector<Suite>& suites,
                         const Totals& all) {
    pugi::xml_document report;
    pugi::xml_node declaration = report.append_child(pugi::node_declaration);
    Set(declaration, "version", "1.0");
    Set(declaration, "encoding", "UTF-8");
    pugi::xml_node root = report.append_child("testsuites");
    Set(root, "tests", std::to_string(all.tests));
    Set(root, "failures", std::to_string(all.failures));
    Set(root, "disabled", std::to_string(all.disabled));
    Set(root, "errors", "0");
    Set(root, "time", Seconds(all.took));
    Set(root, "timestamp", LocalTime(all.start, true));
    Set(root, "name", "AllTests");
    for (const Suite& suite : suites) {
        pugi::xml_node node = root.append_child("testsuite");
        Set(node, "name", suite.name);
        Set(node, "tests", std::to_string(suite.totals.tests));
        Set(node, "failures", std::to_string(suite.totals.failures));
        Set(node, "disabled", std::to_string(suite.totals.disabled));
        Set(node, "skipped", std::to_string(suite.totals.skipped));
        Set(node, "errors", "0");
        Set(node, "time", Seconds(suite.totals.took));
        Set(node, "timestamp", LocalTime(suite.totals.start, true));
        // `at` throws for a test that has no case, so each listed test must have been taken since
        // the last save.
        for (const ::testing::TestInfo* test : suite.tests) node.append_copy(cases.at(test));
    }
    // The map's nodes point into `kept`, so both are emptied together. The report has its own
    // copies and can still be written.
    cases.clear();
    kept.reset();
    return report.save_file(file.c_str(), "  ");
}

pugi::xml_node XmlTestReport::Make(const ::testing::TestInfo& test, const Run& run) {
    pugi::xml_node made = kept.append_child("testcase");
    Set(made, "name", test.name());
    // GoogleTest gives null for a test without such a parameter, and a `std::string` cannot be
    // made from null.
    if (test.value_param()) Set(made, "value_param", test.value_param());
    if (test.type_param()) Set(made, "type_param", test.type_param());
    Set(made, "file", test.file());
    Set(made, "line", std::to_string(test.line()));
    // A disabled test is one that should not run, so it gets "notrun" and "suppressed".
    Set(made, "status", test.should_run() ? "run" : "notrun");
    Set(made, "result", test.should_run() ? "completed" : "suppressed");
    Set(made, "time", Seconds(run.took));
    Set(made, "timestamp", LocalTime(run.start, true));
    Set(made, "classname", test.test_suite_name());
    return made;
}

}  // namespace tuppo
