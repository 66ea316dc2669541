#pragma once

#include <memory>

#include "engine/base/Singleton.h"

namespace tuppo {

namespace ZubSDK {
class ZubInterstitialAd;
}

/// The game's one interstitial. It is loaded once a run; the SDK refills it after each show.
class InterstitialAdUtil : public Singleton<InterstitialAdUtil> {
public:
    void Init();
    bool isAvailable();
    /// Sends the event "int_opportunity", as every rule does before it shows, and returns isAvailable().
    bool ReportOpportunity();
    /// Sends "int_ad_show" and shows the ad; nothing before Init. Callers check that one is ready.
    void Show();
    /// For a stored counter that has reached its sum: reports the opportunity and, only when an ad is ready,
    /// restarts the counter and shows the ad.
    void ShowForCounter(const char* counterKey);

private:
    std::shared_ptr<ZubSDK::ZubInterstitialAd> _interstitialAd;
};

}  // namespace tuppo
