/*
 * Tests when a loaded promotion may be shown, what a showing reports and how the two countdowns
 * run. A showing needs a bound panel, `showEnable` and a time inside the promotion's window, and
 * the first test takes these away in turn. TakeHeard returns the callbacks since its last call, so
 * the order of the calls matters. The countdown tests set the end relative to the clock and then
 * wait past the moments of interest.
 */
#include "activities/PromotionTest.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"

namespace tuppo {
namespace {

using testing::ElementsAre;

class DisplayTest : public PromotionTest {
protected:
    Node& BindEntrance() {
        Node& entrance = canvas->AddChild("entrance");
        manager.BindActivityEntrance(canvas->Get<LanguageMar>(), entrance);
        manager.BindActiveShowPanel(*canvas);
        return entrance;
    }
};

TEST_F(DisplayTest, IsAvailableOnlyWithAContainerTheGateOpenAndInsideItsWindow) {
    const Json activity = Activity(kSingleOffer, {Offer("a", 1)});
    Load(activity);
    EXPECT_TRUE(manager.IsActivityBound());
    EXPECT_FALSE(manager.isAcivityConfigReady());
    EXPECT_FALSE(manager.ShowActivity(DisplaySource::FromFCM));

    manager.BindActiveShowPanel(*canvas);
    EXPECT_TRUE(manager.isAcivityConfigReady());
    const std::int64_t start = activity["start"];
    const std::int64_t end = activity["end"];
    // Both ends belong to the window, and one millisecond outside either is too far. The pair for
    // the end itself comes last because the clock stays there: the refusal after the loop must
    // come from `showEnable` and not from the time.
    for (const auto& [now, available] :
         {std::pair(start - 1, false), {start, true}, {end + 1, false}, {end, true}}) {
        Clock::SetVirtualNow(now);
        EXPECT_EQ(manager.HasActivityAvailable(), available) << now - start;
    }
    manager.showEnable = false;
    EXPECT_FALSE(manager.ShowActivity(DisplaySource::FromFCM));
    EXPECT_TRUE(Events("sdk_active_show_start").empty());
}

TEST_F(DisplayTest, ASingleOfferIsNotShownOnceItsStoredCountIsUsedUp) {
    Prefs::SetInt("7_seen", 5);
    // The key joins the promotion's id, 7, with the offer's. A stored count wins over the offer's
    // own, so "seen" stays at 5 and not 9. 4294967297 is 2^32 + 1, of which the low 32 bits, 1,
    // are stored.
    Load(Activity(kSingleOffer, {Offer("seen", 9), Offer("last", 4294967297)}));
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
    EXPECT_EQ(Prefs::GetInt("7_seen"), 5);
    EXPECT_EQ(Prefs::GetInt("7_last"), 1);

    manager.BindActiveShowPanel(*canvas);
    EXPECT_TRUE(manager.HasActivityAvailable());
    // This uses up the single "last", and the promotion is no longer available although "seen" was
    // not touched.
    manager.onRewardedAdRewarded("last");
    EXPECT_FALSE(manager.HasActivityAvailable());
}

TEST_F(DisplayTest, APushShowsItOnceForEachListedId) {
    LoadAndShow(Activity(kSingleOffer, {Offer("a", 1)}));
    const struct {
        PushData message;
        std::size_t receipts;
        // The flag must be exactly "true". The ids are not compared with the promotion's own 7, so
        // 999 still shows it once. "1;2;" counts the empty piece after the last semicolon and
        // gives 3, while an empty list gives a receipt and no showing.
        std::size_t showings;
    } cases[] = {
        {{{"activeIds", "7"}}, 0, 0},
        {{{"isActiveAutoShow", "True"}}, 0, 0},
        {{{"isActiveAutoShow", "true"}}, 1, 1},
        {{{"isActiveAutoShow", "true"}, {"activeIds", ""}}, 1, 0},
        {{{"isActiveAutoShow", "true"}, {"activeIds", "999"}}, 1, 1},
        {{{"isActiveAutoShow", "true"}, {"activeIds", "1;2;"}}, 1, 3},
    };
    for (const auto& [message, receipts, showings] : cases) {
        SCOPED_TRACE(testing::PrintToString(message));
        // Events pile up over the cases, so receipts are counted as a difference, while the
        // callbacks are simply emptied first.
        const std::size_t before = Events("sdk_active_receive_fcm").size();
        TakeHeard();
        manager.OnFCMMessageReceived(message);
        EXPECT_EQ(Events("sdk_active_receive_fcm").size() - before, receipts);
        EXPECT_EQ(TakeHeard().size(), showings);
    }
    EXPECT_EQ(Events("sdk_active_show_start").back()["showing"], 1);
    EXPECT_EQ(Events("sdk_active_show").back()["from"], "FromFCM");
}

TEST_F(DisplayTest, AnEntranceWithoutAnIconStillOpensTheViewOncePerClose) {
    Load(Activity(kOfferList, {Offer("a", 1)}));
    Node& entrance = BindEntrance();
    // Without an icon the image is fully transparent but still takes taps.
    EXPECT_EQ(entrance.Get<Image>().GetColor().a, 0);
    Tap(entrance);
    // Brings the entrance to the front so that the second tap reaches it while the view is open.
    // That tap does nothing: three taps give two clicks.
    entrance.SetAsLastSibling();
    Tap(entrance);
    Tap("CloseActivity");
    EXPECT_FALSE(manager.ActivityShowStatus);
    Tap(entrance);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded", "click", "display", "close", "click", "display"));
    EXPECT_EQ(Events("sdk_active_btn_click").size(), 2U);
}

TEST_F(DisplayTest, OnlyTheViewCountsDays) {
    Json activity = Activity(kSingleOffer, {Offer("a", 1)});
    // After 1.5 seconds about 24 hours and 1.4 seconds are left, so the view reads "1d 00:00:01"
    // and the entrance stays blank. After 3.5 seconds less than a day is left, and both read
    // "23:59:59".
    activity["end"] = Clock::NowMillis() + 24 * kHour + 2900;
    Load(activity);
    BindEntrance();
    manager.ShowActivity(DisplaySource::FromButton);
    Wait(1.5);
    EXPECT_EQ(TextOf("countdown/countdownText"), "1d 00:00:01");
    EXPECT_EQ(TextOf("entrance/countdownText"), "");
    Wait(2);
    EXPECT_EQ(TextOf("countdown/countdownText"), "23:59:59");
    EXPECT_EQ(TextOf("entrance/countdownText"), "23:59:59");
}

TEST_F(DisplayTest, TheCountdownEndsAShownViewButNotAHiddenOne) {
    Json activity = Activity(kOfferList, {Offer("a", 1)});
    activity["end"] = Clock::NowMillis() + 3500;
    LoadAndShow(activity);
    BindEntrance();
    Wait(4);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded", "display", "finish"));
    EXPECT_FALSE(manager.isAcivityConfigReady());
    // The entrance keeps the last text it was given and does not go down to zero.
    EXPECT_EQ(TextOf("entrance/countdownText"), "00:00:01");

    activity["end"] = Clock::NowMillis() + 3500;
    LoadAndShow(activity);
    manager.HideActivity();
    Wait(4);
    // The hidden view reports neither a close nor a finish, yet the promotion becomes unavailable
    // because its window has passed.
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded", "display"));
    EXPECT_FALSE(manager.HasActivityAvailable());
}

}  // namespace
}  // namespace tuppo
