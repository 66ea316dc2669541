#pragma once

#include "engine/base/Json.h"
#include "support/TestReport.h"

namespace tuppo {

/// A test report in GoogleTest's JSON: "testsuites" of "testsuite" of cases, each key in GoogleTest's order.
class JsonTestReport : public TestReport {
public:
    JsonTestReport(std::filesystem::path file, std::vector<const ::testing::TestInfo*> reported);

private:
    void Take(const ::testing::TestInfo& test, const std::filesystem::path& file, const Run& run) override;
    void TakeDisabled(const ::testing::TestInfo& test) override;
    bool Save(const std::filesystem::path& file, const std::vector<Suite>& suites,
              const Totals& all) override;

    /// A case for a test whose process left none, as GoogleTest would write it.
    static Json Make(const ::testing::TestInfo& test, const Run& run);

    std::map<const ::testing::TestInfo*, Json> cases;
};

}  // namespace tuppo
