/*
 * Checks the view for a single offer, which shows the last offer of the group with one tile for
 * each of its items.
 */
#include "activities/PromotionTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tuppo {
namespace {

using SingleOfferTest = PromotionTest;
using testing::ElementsAre;

TEST_F(SingleOfferTest, ShowsTheLastOfferWithATileForEachItem) {
    Json last = Offer("last", 1);
    // The first offer keeps the default pictures, so finding these on the canvas proves that the
    // last one was chosen.
    last["discountIcon"] = Picture("Promotion/header");
    last["payIcon"] = Picture("Promotion/button-gift");
    last["propGroup"] = Json::array({{{"propIcon", Picture("Items/star")}, {"propNum", 0}},
                                     {{"propIcon", Picture("Items/can")}, {"propNum", 12}}});
    LoadAndShow(Activity(kSingleOffer, {Offer("first", 1), last}));
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded", "display"));

    const Node& tiles = canvas->Part("content");
    ASSERT_EQ(tiles.ChildCount(), 2);
    // A tile prints a number of 0, where a row of the offer list leaves it blank.
    EXPECT_EQ(tiles.Child(0).Part<Text>("NumText1").GetText(), "0");
    EXPECT_EQ(tiles.Child(1).Part<Text>("NumText1").GetText(), "12");
    EXPECT_EQ(tiles.Child(1).Part<Image>("PropImage_1").GetSprite().Name(), Picture("Items/can"));
    EXPECT_EQ(canvas->Part<Image>("promoImg").GetSprite().Name(), Picture("Promotion/header"));
    EXPECT_EQ(canvas->Part<Image>("btn").GetSprite().Name(), Picture("Promotion/button-gift"));
}

}  // namespace
}  // namespace tuppo
