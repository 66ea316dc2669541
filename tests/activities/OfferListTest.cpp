/*
 * Checks the view that lists several offers as rows: their texts and buttons, their rebuilding
 * after a reward, and their scrolling. The base fixture has the server announce a promotion and
 * shows it on the canvas, after which the tests look up row nodes by name and act on them through
 * taps, drags or the manager.
 */
#include "activities/PromotionTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tuppo {
namespace {

using testing::ElementsAre;

class OfferListTest : public PromotionTest {
protected:
    Node& Rows() const { return canvas->Part("commodityContent"); }
    Node& Row(int index) const { return Rows().Child(index); }
};

TEST_F(OfferListTest, EachRowFollowsItsCountAndItsKind) {
    // The arguments are id, remaining count and release type. Type 1 reads Free and has a logo,
    // type 2 reads Claim, type 0 has no label; a count of 0 closes the button.
    LoadAndShow(
        Activity(kOfferList, {Offer("a", 2, 1), Offer("b", 0, 1), Offer("c", 5, 2), Offer("d", 1, 0)}));
    const struct {
        const char* remaining;
        const char* label;
        bool hasLogo;
        bool isOpen;
    } rows[] = {{"Left 2次", "Free", true, true},
                {"Left 0次", "Free", true, false},
                {"Left 5次", "Claim", false, true},
                {"Left 1次", "", false, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(i).Part<Text>("remainNumText").GetText(), rows[i].remaining);
        EXPECT_EQ(Row(i).Part<Text>("btnText").GetText(), rows[i].label);
        EXPECT_EQ(Row(i).Part("BtnLogoImg").IsActive(), rows[i].hasLogo);
        EXPECT_EQ(Row(i).Part<Button>("btn").Interactable(), rows[i].isOpen);
        EXPECT_EQ(Row(i).Part<Image>("btn").GetSprite().Name() == Picture("Promotion/button"),
                  rows[i].isOpen);
        // An item number of 0 is left blank in a row.
        EXPECT_EQ(Row(i).Part<Text>("PropNum").GetText(), "");
    }
    for (int i = 0; i < 4; ++i) Tap(Row(i).Part("btn"));
    // Only two of the four taps are heard: b is closed and d's kind triggers nothing.
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded", "display", "ad", "receive"));
    EXPECT_EQ(CountLogged("RewardVideo is not avaliable"), 1);
}

TEST_F(OfferListTest, ARewardRebuildsTheRowsWithTheirPictures) {
    LoadAndShow(Activity(kOfferList, {Offer("a", 2), Offer("b", 1)}));
    const float height = Rows().Size().y;
    manager.onRewardedAdRewarded("a");
    Wait(0.1);
    ASSERT_EQ(Rows().ChildCount(), 2);
    // The same height, like the same number of children, shows that the new rows replaced the old
    // ones instead of joining them.
    EXPECT_EQ(Rows().Size().y, height);
    EXPECT_EQ(Row(0).Part<Text>("remainNumText").GetText(), "Left 1次");
    EXPECT_EQ(Row(1).Part<Image>("PropImage").GetSprite().Name(), Picture("Items/star"));
}

TEST_F(OfferListTest, ADragScrollsEitherTheItemsOrTheListAndTheListOpensAtItsTop) {
    std::vector<Json> offers;
    for (int i = 0; i < 8; ++i) offers.push_back(Offer(std::to_string(i), 1));
    // Eight items make the third row wide enough to scroll sideways, as eight offers make the list
    // tall enough to scroll.
    offers[2]["propGroup"] = std::vector<Json>(8, offers[2]["propGroup"][0]);
    LoadAndShow(Activity(kOfferList, offers));
    const Node& items = Row(2).Part("propObjectContent");
    const Vec2 top = Rows().Position();
    const Vec2 from = Screen::CenterOf(Row(2).Part("items"));

    screen.Drag(from, from + Vec2(-100, -30));
    EXPECT_NEAR(items.Position().x, -100 / Canvas::PixelsPerUnit(), 1);
    EXPECT_EQ(Rows().Position(), top);

    // A steep drag moves the list and leaves the items where they were. Screen y and canvas y run
    // opposite ways, so -100 pixels raise the list's position.
    screen.Drag(from, from + Vec2(-58, -100));
    EXPECT_NEAR(items.Position().x, -100 / Canvas::PixelsPerUnit(), 1);
    EXPECT_GT(Rows().Position().y, top.y + 99 / Canvas::PixelsPerUnit());

    manager.HideActivity();
    manager.ShowActivity(DisplaySource::FromButton);
    Wait(1);
    EXPECT_NEAR(Rows().Position().y, top.y, 0.01);
}

TEST_F(OfferListTest, ReportsTheProgramsEnd) {
    Load(Activity(kOfferList, {Offer("a", 1)}));
    session.reset();
    // The promotion was loaded but never shown, and the session's end still reports its close.
    EXPECT_EQ(Events("sdk_active_close").at(0)["errorMsg"], "application_quit");
}

}  // namespace
}  // namespace tuppo
