/*
 * Plays the adventure mode through its buttons, from the home screen to a prize or a loss, and
 * compares the screen with what reached the server. The fixture's helpers start a level, win it or
 * lose it, and each leaves half a second for the panels to settle. Scenario values and
 * interceptors are set before the steps that depend on them. The cases cover a won skin, a failed
 * upload, and a loss, a retry and a surrender.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "support/game/GameTest.h"
#include "support/game/TablePlayer.h"

namespace tuppo {
namespace {

using testing::ElementsAre;

class AdventureJourneyTest : public GameTest {
protected:
    void SetOff(std::string_view modeButton) {
        GoHome();
        Tap("ShowAdventure");
        Tap(modeButton);
        Tap("StartGame");
        Wait(0.5);
    }
    bool WinThroughToThePrize() {
        // Waiting starts only after a win, so a failed win returns false without using up the
        // wait.
        const bool shown = player.Win() && WaitUntil([] { return ShowsTerm("Adventure/Cleared"); });
        Wait(0.5);
        return shown;
    }
    // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void LoseAndDeclineTheRevive() {
        ASSERT_TRUE(player.Lose());
        Tap("OnClickClose");
        ASSERT_TRUE(WaitUntil([] { return FindPressable("ReStart"); }));
        Wait(0.5);
    }
    /// The "rewardType" and "isSuccess" of each result that the server accepted.
    std::vector<std::string> Uploads() const {
        std::vector<std::string> uploads;
        for (const auto& request : Server().RequestLog()) {
            // Requests that were answered with a code other than 0 do not count as results.
            if (!request.path.ends_with("/upload") || request.code != 0) continue;
            const Json body = ParseJson(request.body);
            uploads.push_back(body["rewardType"].get<std::string>() + (body["isSuccess"] ? " won" : " lost"));
        }
        return uploads;
    }
    static std::string PictureOf(const Node& node) { return node.Get<Image>().GetSprite().Name(); }

    TablePlayer player{screen};
};

TEST_F(AdventureJourneyTest, AWonSkinIsFoundAgainInThePrizeListAndAmongTheSkins) {
    scenario.server.adventure->forcedPrize = "2";
    SetOff("StartEasyMode");
    ASSERT_TRUE(WinThroughToThePrize());
    Look("adventure-won");
    EXPECT_EQ(TextOf("_prizeName"), Localization::Translate("Adventure/ProbabilityR5C2"));
    EXPECT_FALSE(ShowsTerm("network_error"));
    // The picture's name is kept as a string, because the panel is closed before the wardrobe is
    // compared with it.
    const std::string skin = PictureOf(*FindVisible("_defaultIcon"));

    Tap("closeBtn");
    Tap("StartMyPrize");
    Wait(0.5);
    EXPECT_EQ(PictureOf(*FindVisible("_prize1Image")), "Textures/Prize/ic-prize2");
    EXPECT_FALSE(FindVisible("_prize2Image"));

    Tap("closeBtn");
    Tap("backBtn");
    Tap("ShowChangeClothes");
    Wait(0.5);
    // The tag sits beside the picture of the worn skin, so the way there leads through their
    // common parent.
    const Node& worn = FindVisible("SelectTag")->Parent()->At("Image");
    EXPECT_EQ(PictureOf(worn), skin);
    EXPECT_EQ(worn.Get<Image>().GetColor(), Color::White());
    EXPECT_THAT(Uploads(), ElementsAre("common won"));
    EXPECT_EQ(Server().AcceptedCount("/addSkin"), 1);
    EXPECT_EQ(Server().RefusedCount(), 0);
}

TEST_F(AdventureJourneyTest, AFailedUploadIsNotTakenForBadLuck) {
    StartSession();
    // Only uploads get the 500; other requests go on to the usual answer.
    Server().SetInterceptor([](const standins::ServerRequest& request, const auto& answer) {
        return request.path.ends_with("/upload") ? standins::ServerReply{.status = 500} : answer();
    });
    ExpectError("/upload");
    SetOff("StartEasyMode");
    ASSERT_TRUE(WinThroughToThePrize());
    Look("adventure-won-offline");
    // The prize panel is empty either way, so the network message is what tells a failure from a
    // draw without a prize.
    EXPECT_TRUE(FindVisible("_emptyLayout"));
    EXPECT_TRUE(ShowsTerm("network_error"));
}

TEST_F(AdventureJourneyTest, ALostLevelIsRetriedAndLeftAndAnotherGivenUp) {
    SetOff("StartHellMode");
    ASSERT_NO_FATAL_FAILURE(LoseAndDeclineTheRevive());
    Look("adventure-lost");
    Tap("ReStart");
    Wait(0.5);
    ASSERT_NO_FATAL_FAILURE(LoseAndDeclineTheRevive());
    Tap("closeBtn");

    Tap("StartHardMode");
    Tap("StartGame");
    Tap("OnClickSetting");
    Tap("Giveup");
    Wait(1);
    Tap("Giveup");
    Wait(1);
    EXPECT_TRUE(FindPressable("StartEasyMode"));
    // The retry uploads a result of its own, and giving up counts as a loss.
    EXPECT_THAT(Uploads(), ElementsAre("hell lost", "hell lost", "hard lost"));
    const Json hell{{"which", "3"}};
    // Three losses bring only two fail pages, since giving up shows none. A retry does not count
    // as a new challenge, so hell appears once below.
    EXPECT_THAT(Events("FailPage_Activity"), ElementsAre(hell, hell));
    EXPECT_THAT(Events("ClickGoChallege"), ElementsAre(hell, Json{{"which", "2"}}));

    Tap("backBtn");
    EXPECT_TRUE(FindPressable("ShowChallenge"));
}

}  // namespace
}  // namespace tuppo
