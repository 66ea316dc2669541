#pragma once

#include <pugixml.hpp>

#include "support/TestReport.h"

namespace tuppo {

/// A test report in GoogleTest's XML: `<testsuites>` of `<testsuite>` of `<testcase>`.
class XmlTestReport : public TestReport {
public:
    XmlTestReport(std::filesystem::path file, std::vector<const ::testing::TestInfo*> reported);

private:
    void Take(const ::testing::TestInfo& test, const std::filesystem::path& file, const Run& run) override;
    void TakeDisabled(const ::testing::TestInfo& test) override;
    bool Save(const std::filesystem::path& file, const std::vector<Suite>& suites,
              const Totals& all) override;

    /// A case for a test whose process left none, as GoogleTest would write it.
    pugi::xml_node Make(const ::testing::TestInfo& test, const Run& run);

    /// Holds the cases until they are saved.
    pugi::xml_document kept;
    std::map<const ::testing::TestInfo*, pugi::xml_node> cases;
};

}  // namespace tuppo
