#include "engine/ui/Image.h"
#include "standins/device/LocalPushMessaging.h"
#include "support/game/DrivenGame.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

class PromotionsTest : public GameTest {
protected:
    void Push() {
        session->Push().Deliver({{"isActiveAutoShow", "true"}});
        Wait(0.5);
    }
    static bool IsShown() { return FindPressable("CloseActivity") != nullptr; }
};

class EachViewTest : public PromotionsTest, public testing::WithParamInterface<const char*> {
protected:
    EachViewTest() { scenario.server.promotion = standins::LoadScenario(GetParam()).server.promotion; }
    std::string Shot(const char* moment) const { return fmt::format("promotion-{}-{}", GetParam(), moment); }
};
INSTANTIATE_TEST_SUITE_P(Promotions, EachViewTest, testing::Values("single-offer", "showcase"));

TEST_P(EachViewTest, OpensOnArrivalFromTheEntranceAndOnAPush) {
    GoHome(Dialogs::Keep);
    Look(Shot("arrival"));
    EXPECT_TRUE(Shows(scenario.server.promotion->title));
    EXPECT_THAT(FindVisible("bgImg")->Get<Image>().GetSprite().Name(), testing::EndsWith("background.png"));
    Tap("CloseActivity");
    EXPECT_FALSE(IsShown());
    // The day's dialog has waited behind it.
    Tap("closeBtn");
    Wait(1);
    Look(Shot("entrance"));
    EXPECT_THAT(TextOf("Active/countdownText"), testing::StartsWith("19:59:5"));

    Tap("Active");
    Tap("CloseActivity");
    Push();
    Tap("CloseActivity");

    std::vector<std::string> reasons;
    for (const Json& event : Events("sdk_active_show")) reasons.push_back(event["from"]);
    EXPECT_THAT(reasons, testing::ElementsAre("FromProactiveDisplay", "FromButton", "FromFCM"));
    EXPECT_EQ(Events("sdk_active_close").size(), 3U);
    EXPECT_EQ(Server().RefusedCount(), 0);
}

TEST_F(PromotionsTest, ASecondRunTakesItsPicturesFromDisk) {
    scenario = standins::LoadScenario("single-offer");
    StartSession();
    const std::vector<std::string> arguments = {"--settings", Server().WriteClientSettings().string(),
                                                "--now", std::to_string(kStartMillis / 1000 + 60)};
    std::vector<int> downloadsSoFar;
    for (int run = 0; run < 2; ++run) {
        DrivenGame game(folder / "player", arguments);
        game.Wait(6);
        EXPECT_TRUE(game.Shows("Garden Gift"));
        downloadsSoFar.push_back(Server().AcceptedCount(".png"));
    }
    EXPECT_THAT(downloadsSoFar, testing::ElementsAre(9, 9));
}

}  // namespace
}  // namespace tuppo
