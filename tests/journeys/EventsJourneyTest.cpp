/*
 * Walks through the events on the home screen: the anniversary calendar, the party's announcement,
 * the running ranking, and the lists that a daily win changes. Each case opens a panel by its
 * button, waits for it to settle and reads the nodes by name. What the server offers comes from
 * the scenario, which is set before GoHome.
 */
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Constant.h"
#include "support/game/GameTest.h"
#include "support/game/TablePlayer.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using EventsJourneyTest = GameTest;

TEST_F(EventsJourneyTest, TheCalendarShowsItsFourStatesOnTheTwelfthOfMarch) {
    // The days are relative to today, and the end is exclusive: from the 12th, -3 gives the 9th
    // and 4 gives the 16th, so the 15th is the last day.
    scenario.server.anniversary = standins::EventDays{-3, 4};
    // The 10th is left out on purpose: a past day without an entry has to show as missed.
    Prefs::SetString(Constant::ANNI_PASS_DATE, R"(["03/09","03/11"])");
    GoHome();
    Tap("ShowAnniversary");
    Wait(0.5);
    Look("anniversary-calendar");
    std::vector<std::string> days;
    for (const Node* day : FindVisible("m_clockPanel")->Children()) {
        const std::string& picture = day->Part<Image>("m_stateImg").GetSprite().Name();
        // The state is the part of the picture's name after its last hyphen. Without a hyphen,
        // rfind gives npos, which wraps to 0 here and keeps the whole name.
        days.push_back(day->Part<Text>("m_dateTxt").GetText() + " " + picture.substr(picture.rfind('-') + 1));
    }
    EXPECT_THAT(days, ElementsAre("03/09 pass", "03/10 unpass", "03/11 pass", "03/12 clock", "03/13 lock",
                                  "03/14 lock", "03/15 lock"));
    EXPECT_THAT(TextOf("m_descTxt"), testing::AllOf(HasSubstr("03/09"), HasSubstr("03/15")));
    Tap("CloseAnniversary");
    Tap("ShowChallenge");
}

TEST_F(EventsJourneyTest, ThePartysAnnouncementStartsTheDailyGame) {
    // The dialogs are kept because the button to be tapped belongs to the announcement.
    GoHome(Dialogs::Keep);
    Tap("StartChallenge");
    Wait(1);
    EXPECT_EQ(Events("Blindbox_Click_TryAgain").size(), 1U);
    EXPECT_EQ(Events("Click_TryAgain").size(), 1U);
    // The undo button can be pressed only once the table is on the screen.
    EXPECT_TRUE(FindPressable("OnClickUndo"));
}

TEST_F(EventsJourneyTest, TheTopListIsFetchedForTheRunningRanking) {
    GoHome();
    Tap("ShowCrazyTop10");
    Wait(0.5);
    Look("crazy-ranking-samples");
    // One row for each entry that the scenario's server hands out.
    EXPECT_EQ(FindVisible("listParent")->ChildCount(), scenario.server.crazyThird->rankingRows);
    EXPECT_TRUE(ShowsTerm("CrazyRank/Unranked"));
}

TEST_F(EventsJourneyTest, ADailyWinAppearsInTheRankingAndOnTheHonourBoard) {
    // Replaces the whole scenario, so that the ranking starts out empty.
    scenario = standins::LoadScenario("plain");
    GoHome();
    Tap("ShowRanking");
    Wait(0.5);
    EXPECT_TRUE(ShowsTerm("PersonalRank/Empty"));
    Tap("CloseRanking");

    Tap("ShowChallenge");
    TablePlayer player(screen);
    ASSERT_TRUE(player.Win());
    // A daily game is a pair of levels, so it takes two wins before the skin and name panels
    // appear.
    ASSERT_TRUE(player.Win());
    Tap("OnClickSkin");
    Tap("nameInputArea");
    screen.Type("Radish");
    Tap("OnClickChangeName");
    Tap("OnClickExit");

    Tap("ShowRanking");
    Wait(0.5);
    Look("ranking-after-a-win");
    const Node& rows = *FindVisible("ScrollView/Viewport/Content");
    // The only row is the player's own, so the rank and the number of wins must both be 1.
    ASSERT_EQ(rows.ChildCount(), 1);
    EXPECT_EQ(rows.Child(0).At<Text>("Detail/Region/Text").GetText(), "Radish");
    EXPECT_EQ(TextOf("SelfRank/Rank/Number"), "1");
    EXPECT_EQ(TextOf("SelfRank/Detail/Count/Number"), "1");
    Tap("CloseRanking");

    Tap("ShowHonorQuick");
    Wait(0.5);
    Look("honour-after-a-win");
    EXPECT_EQ(TextOf("nickName"), "Radish");
}

}  // namespace
}  // namespace tuppo
