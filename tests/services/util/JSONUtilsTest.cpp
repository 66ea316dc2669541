/*
 * Checks that lists, records and null survive reading and writing by both JSON helpers, and which
 * helper logs the text.
 */
#include "services/net/ReplyRecords.h"
#include "services/util/ZubJsonUtils.h"
#include "support/BaseTest.h"

namespace tuppo {
namespace {

using JSONUtilsTest = BaseTest;

TEST_F(JSONUtilsTest, ListsRecordsAndNullGoBothWays) {
    const std::string list = R"([{"name":"Ann","age":7}])";
    EXPECT_EQ(JSONUtils::toJson(JSONUtils::fromJson<std::vector<Person>>(list)), list);
    EXPECT_EQ(JSONUtils::toJson(JSONUtils::fromJson<Person>(R"({"age":7})")), R"({"name":"","age":7})");
    EXPECT_EQ(JSONUtils::toJson(JSONUtils::fromJson<Person>("null")), "null");
    // Counted before ZubJsonUtils is used, because that one does log its text under "data".
    EXPECT_EQ(CountLogged("data"), 0);

    EXPECT_EQ(ZubJsonUtils::ToJson(ZubJsonUtils::FromJson<std::vector<int>>("[1, 2]")), "[1,2]");
    // The space in "[1, 2]" tells the text that was read from the text that was written, "[1,2]".
    EXPECT_EQ(CountLogged(R"({"data":[1, 2]})"), 1);
    EXPECT_EQ(CountLogged(R"(ZubJsonUtils json:{"data":[1,2]})"), 1);
}

}  // namespace
}  // namespace tuppo
