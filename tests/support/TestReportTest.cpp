/*
 * Runs the samples with `--gtest_output` in XML and JSON and checks the report that comes out. One
 * test compares a run of separate processes with a run in one process, one looks at tests whose
 * process ended badly, and one compares the names of the files. Reports are compared as whole
 * texts without their times, or boiled down to counts, names and failure words. The runs share the
 * test's folder, so a test that repeats them either names its reports apart or clears them away in
 * between.
 */
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "support/IsolatedRun.h"
#include "support/SamplesTest.h"

namespace tuppo {
namespace {

using Json = nlohmann::ordered_json;

/// Runs the samples with `--gtest_output` and reads the report, of either kind, that it asks for.
class TestReportTest : public SamplesTest {
protected:
    /// What a report says of its tests.
    struct Said {
        // The counts start at -1, which no report gives, so an XML report that lacks the attribute
        // cannot pass for one with a count of 0.
        int tests = -1;
        int failures = -1;
        /// The words of each test's failures, by its full name, in the report's order.
        std::vector<std::pair<std::string, std::string>> cases;
    };

    // The folder must exist before a run is pointed at it, and before a test asks whether it is
    // empty.
    TestReportTest() { std::filesystem::create_directory(temporary); }

    /// The environment of a run whose temporary files go to a folder that the test can look in.
    std::vector<std::string> Variables(std::vector<std::string> more = {}) const {
        // With TMPDIR here, whatever a run leaves behind lands in `temporary`, where a test can
        // find it. That gives the checks for an empty folder their meaning.
        more.push_back("TMPDIR=" + temporary.string());
        return more;
    }

    /// The report less its times, which differ from run to run, as text that can be compared.
    static std::string Timeless(const std::filesystem::path& file) {
        // The extension picks the parser, so a report's name has to end in its kind.
        if (file.extension() == ".json") {
            Json report = Json::parse(std::ifstream(file));
            // A `std::function`, since the lambda calls itself by name. It strips an object's own
            // times first and then goes into its members or an array's elements. Erasing a key
            // that is not there does nothing.
            const std::function<void(Json&)> strip = [&](Json& value) {
                if (value.is_object()) {
                    value.erase("time");
                    value.erase("timestamp");
                }
                if (value.is_structured()) {
                    for (Json& inner : value) strip(inner);
                }
            };
            strip(report);
            // The ordered JSON keeps the keys as the file has them, so two reports that differ
            // only in the order of their keys compare as different.
            return report.dump(2);
        }
        pugi::xml_document report;
        EXPECT_TRUE(report.load_file(file.c_str())) << file;
        for (pugi::xpath_node each : report.select_nodes("//*")) {
            each.node().remove_attribute("time");
            each.node().remove_attribute("timestamp");
        }
        std::ostringstream text;
        report.save(text);
        return text.str();
    }

    // Boils a report of either kind down to the same form, so that one expectation serves both.
    // The words of a test without failures are empty.
    static Said Read(const std::filesystem::path& file) {
        Said said;
        if (file.extension() == ".json") {
            const Json report = Json::parse(std::ifstream(file));
            said.tests = report["tests"];
            said.failures = report["failures"];
            for (const Json& suite : report["testsuites"]) {
                for (const Json& test : suite["testsuite"]) {
                    std::string words;
                    // A test may have no "failures" key; the empty array stands in for it, and the
                    // loop then adds nothing.
                    for (const Json& failure : test.value("failures", Json::array()))
                        words += failure["failure"].get<std::string>();
                    said.cases.emplace_back(
                        suite["name"].get<std::string>() + "." + test["name"].get<std::string>(), words);
                }
            }
            return said;
        }
        pugi::xml_document report;
        EXPECT_TRUE(report.load_file(file.c_str())) << file;
        const pugi::xml_node all = report.child("testsuites");
        said.tests = all.attribute("tests").as_int(-1);
        said.failures = all.attribute("failures").as_int(-1);
        for (const pugi::xml_node suite : all.children("testsuite")) {
            for (const pugi::xml_node test : suite.children("testcase")) {
                std::string words;
                // Joins the message and the body of each failure, so a search finds words that
                // stand in either.
                for (const pugi::xml_node failure : test.children("failure"))
                    words += failure.attribute("message").value() + std::string("\n") + failure.text().get();
                said.cases.emplace_back(
                    suite.attribute("name").value() + std::string(".") + test.attribute("name").value(),
                    words);
            }
        }
        return said;
    }

    /// The files below the test's folder that a run has written, less its output, and removes them.
    std::set<std::string> TakeWritten() const {
        std::set<std::string> written;
        // Names are gathered first and the files removed afterwards, so the folder does not change
        // under the iterator. Folders stay: one that a first run made is still there for the
        // second.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = std::filesystem::relative(entry.path(), folder);
            if (entry.is_regular_file() && name != "output") written.insert(name);
        }
        for (const std::string& name : written) std::filesystem::remove(folder / name);
        return written;
    }

    // Built from the base's `folder`, which is set by then because a base is constructed before
    // the members of its derived class.
    const std::filesystem::path temporary = folder / "tmp";
};

TEST_F(TestReportTest, HoldsWhatGoogleTestWouldWriteOfTheSameTestsInOneProcess) {
    // One test each that passes, fails, is skipped and is disabled, so that every kind of case is
    // compared.
    const std::string filter =
        "IsolatedRunSample.FirstToCount:IsolatedRunSample.Fails:IsolatedRunSample.Skips:"
        "IsolatedRunProcessSample.DISABLED_IsLeftOut";
    for (const std::string kind : {"xml", "json"}) {
        const std::string apart = "apart." + kind;
        const std::string together = "together." + kind;
        RunSamples(filter, {.options = {"--gtest_output=" + kind + ":" + apart}, .variables = Variables()});
        // The marker makes this run pass for a child process, so its tests stay together and
        // GoogleTest writes the report to compare with.
        RunSamples(filter, {.options = {"--gtest_output=" + kind + ":" + together},
                            .variables = {IsolatedRun::kChildMarker + std::string("=1")}});
        const std::string report = Timeless(folder / apart);
        EXPECT_EQ(report, Timeless(folder / together)) << kind;
        // Equal reports could both lack a test, so each of the four must also be found by its
        // words.
        for (const char* words : {"FirstToCount", "in its own words", "Skips", "DISABLED_IsLeftOut"})
            EXPECT_THAT(report, ::testing::HasSubstr(words)) << kind;
        // The private folder for the children's reports must be gone once the run is over.
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << kind;
    }
}

TEST_F(TestReportTest, TellsHowATestEndedWhoseProcessCouldNotSay) {
    const std::string filter =
        "IsolatedRunSample.IsKilled:IsolatedRunSample.Exits:IsolatedRunProcessSample.SleepsWithAGrandchild:"
        "IsolatedRunProcessSample.FailsOnItsWayOut";
    for (const std::string kind : {"xml", "json"}) {
        // The limit of 1 s is what the sleeping sample runs into, hence the "Killed after 1 s."
        // below.
        RunSamples(filter, {.options = {"--gtest_output=" + kind + ":report." + kind},
                            .variables = Variables({"PELLTUPPO_TEST_TIMEOUT=1"})});
        const Said said = Read(folder / ("report." + kind));
        EXPECT_EQ(said.tests, 4) << kind;
        EXPECT_EQ(said.failures, 4) << kind;
        using ::testing::HasSubstr;
        // `ElementsAre` fixes the order of the cases as well as their words. The last one needs
        // both the test's output and the line on its exit status, so neither may push out the
        // other.
        EXPECT_THAT(
            said.cases,
            ::testing::ElementsAre(
                ::testing::Pair("IsolatedRunSample.IsKilled", HasSubstr("Ended by signal 9 (Killed).")),
                ::testing::Pair("IsolatedRunSample.Exits", HasSubstr("Ended with exit status 3.")),
                ::testing::Pair("IsolatedRunProcessSample.SleepsWithAGrandchild",
                                HasSubstr("Killed after 1 s.")),
                ::testing::Pair(
                    "IsolatedRunProcessSample.FailsOnItsWayOut",
                    ::testing::AllOf(HasSubstr("on its way out\n"), HasSubstr("exit status 4.")))))
            << kind;
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << kind;
    }
}

TEST_F(TestReportTest, NamesItsFileAsGoogleTestDoes) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
    // These cover a kind alone, a kind with nothing after the colon, a folder, which ends in a
    // slash, a relative file and an absolute one.
    const std::string flags[] = {
        "xml",
        "json",
        "xml:",
        "json:reports/",
        "xml:reports/named.xml",
        "json:" + (folder / "absolute.json").string(),
        // GoogleTest numbers the file in a folder rather than write over one.
        "xml:taken/",
    };
    for (const std::string& flag : flags) {
        std::vector<std::set<std::string>> written;
        for (const char* filter :
             {"IsolatedRunSample.FirstToCount", "IsolatedRunSample.FirstToCount:IsolatedRunSample.Skips"}) {
            std::filesystem::create_directory(folder / "taken");
            // GoogleTest names a report in a folder after the program, so this empty file occupies
            // the name that "xml:taken/" would get first. It is made anew for each run, as
            // `TakeWritten` removes it.
            std::ofstream(folder / "taken" / (program + ".xml"));
            RunSamples(filter, {.options = {"--gtest_output=" + flag}, .variables = Variables()});
            written.push_back(TakeWritten());
        }
        // A run of two tests must leave the same names as a run of one. Equal sets alone would
        // also come from two runs without a report, each with just the taken file, so the size is
        // checked too.
        EXPECT_EQ(written[1], written[0]) << flag;
        // The file that the test made, and the report.
        EXPECT_GE(written[0].size(), 2) << flag;
    }
}

}  // namespace
}  // namespace tuppo
