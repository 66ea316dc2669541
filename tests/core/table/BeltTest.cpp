/*
 * Checks the belt of the second level: two ingredients and a plate fuse into a dish that moves to
 * the bar, where three equal dishes score like any triple, while a belt filled without a dish ends
 * the game for good.
 */
#include "core/table/TableTest.h"

namespace tuppo {
namespace {

using namespace ::testing;
using BeltTest = TableTest;

TEST_F(BeltTest, TwoIngredientsAndAPlateFuseIntoADishThatGoesToTheBar) {
    Start({Spread({21, 29, 22, 25, 26, 29, 1})}, 2);
    TapCards({0, 1, 2});
    EXPECT_THAT(Belt(), ElementsAre(21, 22, 29));
    Wait(0.3);
    Look("table-fusion");
    // Between fusing and landing, the dish is in neither list.
    EXPECT_THAT(Belt(), IsEmpty());
    EXPECT_THAT(Bar(), IsEmpty());
    Wait(0.2);
    EXPECT_THAT(Bar(), ElementsAre(30));

    TapCards({3, 4, 5});
    Wait(1);
    EXPECT_THAT(Bar(), ElementsAre(30, 32));
    EXPECT_EQ(CountShown("Textures/CardIcon/card31"), 1);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_body"), 3);
    EXPECT_EQ(points, 0);
}

TEST_F(BeltTest, CardsThatMakeNoDishFillTheBeltAndLoseForGood) {
    Start({Spread({21, 29, 21, 23, 1})}, 2);
    TapCards({0, 1, 2});
    Wait(1);
    EXPECT_THAT(reports, IsEmpty());
    TapCards({3});
    EXPECT_THAT(Belt(), ElementsAre(21, 21, 29, 23));
    // Reviving must not reopen a game lost on the belt, so the next tap is ignored.
    table.Revive();
    TapCards({4});
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_THAT(reports, ElementsAre("lost for good"));
}

TEST_F(BeltTest, ThreeDishesScoreAndTheWinIsReportedOnce) {
    Start({Spread({27, 28, 29, 27, 28, 29, 27, 28, 29})}, 2);
    TapCards({0, 1, 2, 3, 4, 5, 6, 7, 8});
    Wait(2);
    EXPECT_EQ(points, 3);
    EXPECT_THAT(reports, ElementsAre("won"));
}

TEST_F(BeltTest, ADishTakenBackLiesUnderWhatNowCoversItsPlatesPlace) {
    Start({Spread({29, 21, 22, 2}), {{1, 0, 4}}}, 2);
    TapCards({4, 0});
    // Takes back card 4 from the bar, although the plate was tapped later; the plate stays on the
    // belt and is covered by card 4's return. The dish undone below takes the plate's place, under
    // that card.
    ASSERT_TRUE(table.UnDo());
    TapCards({1, 2});
    Wait(1);
    ASSERT_TRUE(table.UnDo());
    Wait(0.3);
    EXPECT_FALSE(dealt[0]->selectable);
    TapCards({4, 0});
    EXPECT_THAT(Bar(), ElementsAre(1, 30));
}

}  // namespace
}  // namespace tuppo
