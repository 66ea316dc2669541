#include "standins/adsdk/LocalJavaBridge.h"
#include "standins/adsdk/SampleVideo.h"
#include "support/game/GameTest.h"

namespace tuppo {

namespace {

/// Long enough for the close to reach the game and for the SDK to fetch its next ad.
constexpr double kAfterAdSeconds = 0.15;

}  // namespace

standins::AdsScenario& GameTest::Ads() {
    return dynamic_cast<standins::LocalJavaBridge&>(JavaBridge::Get()).Ads();
}

bool GameTest::IsAdOpen() {
    return FindPressable("CloseSampleAd");
}

void GameTest::WatchVideo() {
    WaitUntil([] { return FindPressable("CollectSampleReward"); }, standins::SampleVideo::kSeconds + 1);
    Tap("CollectSampleReward");
    Wait(kAfterAdSeconds);
}

void GameTest::CloseVideoEarly() {
    Tap("SampleVideo(Clone)/closeAdBtn");
    Wait(kAfterAdSeconds);
}

void GameTest::CloseInterstitial() {
    Tap("SampleInterstitial(Clone)/closeAdBtn");
    Wait(kAfterAdSeconds);
}

}  // namespace tuppo
