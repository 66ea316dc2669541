/*
 * Checks the tools that help a player along: undo, laying out a row from the bar, revive and
 * shuffle. Each test taps a small level into a known state and checks both when a tool is refused
 * and where the cards lie after it has worked.
 */
#include "core/table/TableTest.h"

namespace tuppo {
namespace {

using namespace ::testing;
using ToolsTest = TableTest;

TEST_F(ToolsTest, UndoReturnsTheLastCardOnceAndItCoversAgain) {
    // Card 2 lies half over card 0 and only touches card 1, so both 1 and 2 are free from the
    // start.
    Start({Spread({1, 2}), {{3, 0, 4}}});
    const Vec2 home = View(2).WorldPosition();
    EXPECT_FALSE(table.UnDo());
    TapCards({1, 2});
    ASSERT_TRUE(table.UnDo());
    EXPECT_FALSE(table.UnDo());
    EXPECT_THAT(Bar(), ElementsAre(2));
    EXPECT_FALSE(dealt[0]->selectable);
    // The card is still on its way back and takes no taps until it has arrived.
    EXPECT_FALSE(CanTap(2));
    Wait(0.3);
    EXPECT_EQ(View(2).WorldPosition(), home);
    TapCards({2});
    EXPECT_THAT(Bar(), ElementsAre(2, 3));
}

TEST_F(ToolsTest, UndoIsRefusedAfterATripleARowOrAShuffle) {
    Start({Spread({1, 1, 1, 2, 3, 4, 5, 6, 7, 8})});
    TapCards({3, 0, 1, 2});
    EXPECT_FALSE(table.UnDo());
    // The three 1s are still in the bar but already spoken for, which leaves a single 2.
    EXPECT_FALSE(table.PushNewLayer());
    Wait(1);
    EXPECT_FALSE(table.UnDo());
    TapCards({4, 5, 6});
    EXPECT_TRUE(table.PushNewLayer());
    EXPECT_FALSE(table.UnDo());
    TapCards({7});
    EXPECT_TRUE(table.Refresh());
    EXPECT_FALSE(table.UnDo());
}

TEST_F(ToolsTest, RowsLieCentredBelowTheBoardAndANewerOneCoversAnOlder) {
    Start({Spread({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), {{12, 45, 8}}});
    EXPECT_FALSE(table.PushNewLayer());
    TapCards({0, 1, 2, 3, 4});
    ASSERT_TRUE(table.PushNewLayer());
    EXPECT_THAT(Bar(), ElementsAre(4, 5));
    EXPECT_FALSE(table.PushNewLayer());
    Wait(0.3);
    // The board is 45 units wide, so the row's middle card lies on the grid line right of its centre.
    EXPECT_EQ(View(1).WorldPosition() - View(6).WorldPosition(), Vec2(23 * 11.5, -10 * 12.5));
    EXPECT_EQ(View(2).WorldPosition() - View(1).WorldPosition(), Vec2(92, 0));

    ASSERT_TRUE(table.Revive());
    Wait(0.3);
    Look("table-rows");
    // The revive laid cards 3 and 4 over the first two places of the older row, so only card 2 is
    // still free there.
    EXPECT_EQ(View(3).WorldPosition(), View(0).WorldPosition());
    EXPECT_THAT((std::vector{CanTap(0), CanTap(1), CanTap(2)}), ElementsAre(false, false, true));
    TapCards({3, 0});
    EXPECT_THAT(Bar(), ElementsAre(4, 1));
    EXPECT_EQ(table.BoardCards().size(), 10u);
}

TEST_F(ToolsTest, ALostLevelTakesNoToolUntilItIsRevivedAndCanThenBeLostAgain) {
    Start({Spread({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
    TapCards({0, 1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(table.UnDo() || table.Refresh() || table.PushNewLayer());
    EXPECT_TRUE(table.Revive());
    // Seven unlike cards filled the bar and the revive took three, so three more fill it again.
    TapCards({7, 8, 9});
    EXPECT_THAT(reports, ElementsAre("lost", "lost"));
}

TEST_F(ToolsTest, AMatchRowWaitsForAPendingTripleSoTheBarNeverOverflows) {
    table.MAX_SELECT_COUNT = 8;
    // Replaces the fixture's handler, so here a full bar lays out a row at once instead of adding
    // a report.
    table.onGameOver = [this](bool, bool) { table.PvpPushNewLayer(); };
    Start({Spread({1, 1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10})}, 1, Mode::PVP);
    TapCards({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // The pending 1s do not count towards the limit of 8, but the faces 2 to 9 reach it, so the
    // tap on the 10 is refused. Once the triple has gone, the row takes 2, 3 and 4.
    EXPECT_THAT(Bar(), ElementsAre(1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    Wait(0.3);
    EXPECT_THAT(Bar(), ElementsAre(5, 6, 7, 8, 9));
    TapCards({11});
    EXPECT_THAT(Bar(), SizeIs(6));
}

TEST_F(ToolsTest, TheShuffleMixesTheMapsFacesAndLeavesEveryRowAlone) {
    const Numbers faces = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    Start({Spread(faces)}, 1, Mode::PVP);
    TapCards({0, 1, 2});
    table.PvpPushNewLayer();
    Wait(0.3);
    const Vec2 home = View(5).WorldPosition();

    ASSERT_TRUE(table.Refresh());
    const Numbers after = Faces(table.BoardCards());
    EXPECT_THAT(after, UnorderedElementsAreArray(faces));
    EXPECT_FALSE(std::is_sorted(after.begin(), after.end() - 3));
    // BoardCards lists the row after the 15 cards of the map, so the last three faces must be
    // unchanged.
    EXPECT_THAT(Numbers(after.end() - 3, after.end()), ElementsAre(1, 2, 3));
    Wait(0.7);
    Look("table-shuffle");
    EXPECT_TRUE(CanTap(0));
    Wait(1.05);
    // The map's cards stay masked and deaf to taps until the shuffle ends, between 1.75 and 1.8
    // seconds after it began.
    EXPECT_EQ(CountShown("Textures/CardIcon/card_mask"), 15);
    EXPECT_FALSE(CanTap(5));
    Wait(0.05);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_mask"), 0);
    EXPECT_EQ(View(5).WorldPosition(), home);
    EXPECT_TRUE(CanTap(5));
}

}  // namespace
}  // namespace tuppo
