/*
 * Checks conversions between text and values: JSON records, placeholders, UTF-8, dates and
 * resource names. The two record types give the JSON cases a default, a nested record, a list and
 * a map to work on. Good input is set against input that must be refused, as with the dates, or
 * repaired, as with UTF-8.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Record.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "support/BaseTest.h"

namespace tuppo {
namespace {

using TextFormatsTest = BaseTest;

struct Inner {
    int count = 7;
    RECORD_FIELDS(count)
};

struct Outer {
    std::string zebra = "z";
    std::int64_t big = 0;
    std::optional<Inner> inner;
    std::vector<Inner> list;
    OrderedMap<int> map;
    RECORD_FIELDS(zebra, big, inner, list, map)
};

TEST_F(TextFormatsTest, RecordsKeepTheirOrderAndTheirDefaults) {
    // The null leaves zebra at "z", the unknown "new" is skipped, and b stays ahead of a. The
    // value of big needs more than 32 bits.
    const auto record =
        ReadJson<Outer>(R"({"map":{"b":1,"a":2},"list":[{}],"zebra":null,"big":5000000000,"new":1})");
    EXPECT_EQ(WriteJson(record),
              R"({"zebra":"z","big":5000000000,"inner":null,"list":[{"count":7}],"map":{"b":1,"a":2}})");
    EXPECT_FALSE(ReadJson<std::optional<Outer>>(""));
    EXPECT_FALSE(ReadJson<std::optional<Outer>>("null"));
}

TEST_F(TextFormatsTest, RecordsRefuseWhatDoesNotFit) {
    // The brackets sit under a key that is otherwise skipped, so it is their depth that must be
    // refused.
    const std::string deep = R"({"new":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"({"zebra":1})", R"({"inner":{"count":"1"}})", R"({"big":1e999})",
             R"({"inner":{"count":5000000000}})", R"({"list":{}})", R"({"big":1)", deep}) {
        EXPECT_THROW(ReadJson<Outer>(text), JsonError) << text.substr(0, 40);
    }
    // Brackets inside a string add no depth, even after an escaped quote: 1 + 100 characters.
    EXPECT_EQ(ReadJson<Outer>(R"({"zebra":"\")" + std::string(100, '[') + R"("})").zebra.size(), 101);
}

TEST_F(TextFormatsTest, PlaceholdersInsideValuesStayAsTheyAre) {
    EXPECT_EQ(FillPlaceholders("{name} is {rank}", {{"{name}", "{rank}"}, {"{rank}", "1"}}), "{rank} is 1");
}

TEST_F(TextFormatsTest, Utf8IsCutBetweenCharactersAndSurvivesDamage) {
    EXPECT_EQ(FirstCharacters("a한😀b", 3), "a한😀");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é한😀")), "é한😀");
    // An overlong form, a surrogate and a sequence that breaks off become one replacement
    // character each.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF-\xED\xA0\x80-\xE4\xB8"), U"\uFFFD-\uFFFD-\uFFFD");
}

TEST_F(TextFormatsTest, DatesAreLocalAndParseStrictly) {
    // POSIX counts hours west as positive, so 10:00 UTC on the 12th is 23:00 on the 11th, day 31 +
    // 28 + 11 = 70.
    SetTimeZone("WEST+11");
    EXPECT_EQ(DateTime::Now().Format("yyyy/MM/dd HH:mm:ss:ffff"), "2025/03/11 23:00:00:0000");
    EXPECT_EQ(DateTime::Now().DayOfYear(), 70);
    EXPECT_EQ(DateTime::Parse("20240228", "yyyyMMdd")->AddDays(1).Format("MM/dd"), "02/29");
    for (const char* text : {"20230229", "2023131", "2023-1-1", "2023 1 1", ""})
        EXPECT_FALSE(DateTime::Parse(text, "yyyyMMdd")) << text;
}

TEST_F(TextFormatsTest, AResourcePathNeverReachesTheFileSystem) {
    EXPECT_TRUE(Resources::Read("Kit/Styles"));
    for (const char* path : {"index.json", "Kit/../Kit/Styles", "/etc/passwd", "templates/Kit/Styles.xml"})
        EXPECT_FALSE(Resources::Read(path)) << path;
}

}  // namespace
}  // namespace tuppo
