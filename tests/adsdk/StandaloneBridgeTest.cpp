#include "adsdk/bridge/standalone/StandAlonePromoAds.h"
#include "adsdk/bridge/standalone/StandaloneAudioAd.h"
#include "platform/Settings.h"
#include "standins/device/EventFile.h"
#include "support/game/GameTest.h"

namespace tuppo::ZubSDK::Standalone {

namespace {

using StandaloneBridgeTest = SessionTest;

TEST_F(StandaloneBridgeTest, AnswersAtOnceWithTestContent) {
    std::vector<std::string> heard;
    const Scope scope;
    StandaloneAudioAd audio;
    audio.OnFetchSuccess.Subscribe(scope, [&] { heard.push_back("fetched"); });
    audio.OnImpression.Subscribe(scope, [&] { heard.push_back("impression"); });
    audio.StartFetch("a");
    audio.Show("a");

    StandAlonePromoAds promo;
    // The event passes the info first and the id second; the handler swaps them.
    promo.OnAdFetcedEvent.Subscribe(
        scope, [&](const std::string& info, const std::string& id) { heard.push_back(id + ": " + info); });
    EXPECT_FALSE(promo.IsAvailable("p"));
    promo.Load(
        "p", [&] { heard.push_back("loaded"); }, nullptr);
    // Loading "p" makes other ids available as well.
    EXPECT_TRUE(promo.IsAvailable("another"));
    promo.CacheCurAd("p");
    promo.ClickAd("p");

    EXPECT_THAT(heard, testing::ElementsAre("fetched", "impression", "loaded", "p: Standalone Test ad"));
    // The click must have opened the promo page, read back from the recorded browser events.
    EXPECT_EQ(standins::EventFile("browser").Read().at(0)["url"], Settings::Current().promoPageUrl);
}

}  // namespace

}  // namespace tuppo::ZubSDK::Standalone
