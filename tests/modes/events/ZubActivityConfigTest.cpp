/*
 * Checks how the event configuration is looked up and replaced. The first test fills the shared
 * configData by hand and asks which item is found and whether it is running. The second loads
 * replies through the network layer and watches what remains after a bad one.
 */
#include "modes/events/ZubActivityConfig.h"

#include "shell/GameHelper.h"
#include "support/game/NetTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;

class ZubActivityConfigTest : public NetTest {
protected:
    ZubActivityConfig& events = ZubActivityConfig::Instance();
};

TEST_F(ZubActivityConfigTest, TheFirstItemOfATypeRunsByTheServersClock) {
    EXPECT_FALSE(ZubActivityConfig::IsRunning(events.CrazyThird()));
    events.configData =
        ActivityConfigData{.l = {{.uid = "rank", .type = "crazy_third_rank"},
                                 {.endTime = kStartMillis + 1000, .uid = "first", .type = "crazy_third"},
                                 {.uid = "second", .type = "crazy_third"}}};
    EXPECT_EQ(events.CrazyThird()->uid, "first");
    EXPECT_EQ(events.CrazyThirdRank()->uid, "rank");
    EXPECT_TRUE(ZubActivityConfig::IsRunning(events.CrazyThird()));
    // The offset is in milliseconds and moves the server's time to the item's endTime, from which
    // moment it no longer runs.
    GameHelper::CalibrationTime = 1000;
    EXPECT_FALSE(ZubActivityConfig::IsRunning(events.CrazyThird()));
}

TEST_F(ZubActivityConfigTest, OnlyAReadableReplyReplacesTheConfiguration) {
    ReplyWithPayload({{"blindBoxParty", {{"activityEnter", true}}}});
    EXPECT_THAT(Load(events), ElementsAre(true));
    EXPECT_FALSE(events.IsAnniversaryOn() || events.IsBlindBoxSpecialOn() || events.BlindBoxLayers());

    ReplyWithCode(500);
    EXPECT_THAT(Load(events), ElementsAre(false));
    // Load reports that the request succeeded, even though l is not a list here. The parse error
    // is logged and the configuration from the first reply stays in force.
    ReplyWithPayload({{"l", 3}});
    EXPECT_THAT(Load(events), ElementsAre(true));
    EXPECT_EQ(CountLogged("配置数据解析异常 ！！！"), 1);
    EXPECT_TRUE(events.AreBlindBoxCardsOn());

    // A null payload is readable, so it clears the configuration.
    ReplyWithPayload(nullptr);
    EXPECT_THAT(Load(events), ElementsAre(true));
    EXPECT_FALSE(events.AreBlindBoxCardsOn());
}

}  // namespace
}  // namespace tuppo
