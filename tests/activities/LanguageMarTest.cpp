/*
 * Checks which language's words the table picks for a device, and how it parses lines of the form
 * key:value.
 */
#include "activities/LanguageMar.h"

#include "engine/base/Resources.h"
#include "engine/ui/Text.h"
#include "standins/device/LocalDevice.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using LanguageMarTest = SessionTest;

TEST_F(LanguageMarTest, TakesItsFourWordsFromTheDevicesLanguageOrFromEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Claim"}, {"de", "Claim"}, {"zh-CN", "领取"}, {"zh-TW", "領取"}, {"ja", "受け取る"},
        {"ko", "받기"},  {"vi", "Nhận"},  {"th", "รับเลย"},   {"id", "Ambil"}};
    for (const auto& [language, word] : cases) {
        // The device goes in before the node is built, so that the new table finds its language.
        // German has no words of its own here and gets the English ones.
        Device::Install<standins::LocalDevice>(language);
        const Node& node =
            Build(R"(<node script="LanguageMar"><text name="receive" script="LoadWord"/></node>)");
        Wait(0.1);
        EXPECT_EQ(node.Part<Text>("receive").GetText(), word);
        for (const char* key : {"day", "free", "remain"})
            EXPECT_NE(LanguageMar::Word(key), "") << language << key;
    }
    EXPECT_EQ(Resources::Read("Chinese").value(), Resources::Read("ChineseSimplified"));
}

TEST_F(LanguageMarTest, AFaultyLineEndsTheTable) {
    ExpectError("faulty line");
    auto& table = Build(R"(<node script="LanguageMar"/>)").Get<LanguageMar>();
    // The value ends at a second colon, a blank line is skipped and a carriage return stays in the
    // value. The line without a colon stops the reading, so c is never stored.
    table.AddLines("a:1:dropped\n\nb:2\r\nno colon\nc:3");
    // This call changes nothing: a keeps its first value and d is not added.
    table.AddLines("a:again\nd:4");
    EXPECT_EQ(table.GetTest("a"), "1");
    EXPECT_EQ(table.GetTest("b"), "2\r");
    EXPECT_EQ(table.GetTest("c"), std::nullopt);
    EXPECT_EQ(table.GetTest("d"), std::nullopt);
}

}  // namespace
}  // namespace tuppo
