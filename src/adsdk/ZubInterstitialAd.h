#pragma once

#include <memory>
#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK {

/// The facade of interstitials. The SDK's events go to the facade that last loaded, checked or showed.
class ZubInterstitialAd : public InterstitialEvents {
public:
    /// A new facade on every call.
    static std::shared_ptr<ZubInterstitialAd> GetZubInterstitialAd();

    void LoadInterstitial(const std::string& placementID);
    bool IsInterstitialAvailable(const std::string& placementID);
    void ShowInterstitial(const std::string& placementID);
    void DestroyInterstitial(const std::string& placementID);

private:
    ZubInterstitialAd();

    const std::shared_ptr<IZubInterstitialAd> client;
};

}  // namespace tuppo::ZubSDK
