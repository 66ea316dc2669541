/*
 * Checks that a server reply changes the share link, the banner flag and the pvp entry, that the
 * defaults undo all three, and that a payload without usable settings makes the load report false
 * and leave no config data behind.
 */
#include "shell/TuppoConfig.h"

#include "platform/Settings.h"
#include "shell/Constant.h"
#include "support/game/NetTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using TuppoConfigTest = NetTest;

TEST_F(TuppoConfigTest, AReplyIsAppliedAndTheDefaultsUndoIt) {
    TuppoConfig& config = TuppoConfig::Instance();
    Settings::Current().shareUrl = "https://example.org/built-in";
    EXPECT_EQ(Constant::ShareUrl(), "https://example.org/built-in");

    ReplyWithPayload(
        {{"android", "https://example.org/new"}, {"banner", true}, {"pvpConfig", {{"pvpEntry", true}}}});
    EXPECT_THAT(Load(config), ElementsAre(true));
    EXPECT_EQ(Constant::ShareUrl(), "https://example.org/new");
    EXPECT_TRUE(Constant::IsShowBanner);
    EXPECT_TRUE(config.Pvp().pvpEntry);

    // The link returns to what Settings held before the reply, and both flags return to false.
    config.SetDefaultConfig();
    EXPECT_EQ(Constant::ShareUrl(), "https://example.org/built-in");
    EXPECT_FALSE(Constant::IsShowBanner);
    EXPECT_FALSE(config.Pvp().pvpEntry);
}

TEST_F(TuppoConfigTest, AnEmptyOrUnreadablePayloadIsAFailedLoad) {
    ExpectError("Cannot use the reply");
    // The last payload is a proper object, but its banner is text where a boolean belongs.
    for (const char* payload : {"null", R"("")", R"("null")", "[]", R"({"banner":"yes"})"}) {
        ReplyWithPayload(ParseJson(payload));
        EXPECT_THAT(Load(TuppoConfig::Instance()), ElementsAre(false)) << payload;
        EXPECT_FALSE(TuppoConfig::Instance().configData);
    }
}

}  // namespace
}  // namespace tuppo
