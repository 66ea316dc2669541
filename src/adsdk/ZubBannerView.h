#pragma once

#include <memory>
#include <string>

#include "adsdk/AdLayout.h"
#include "adsdk/Clients.h"
#include "adsdk/EventRelay.h"

namespace tuppo::ZubSDK {

/// The facade of one banner. Main thread.
class ZubBannerView : public BannerEvents {
public:
    ZubBannerView(const std::string& adUnitID, AdSize size, int x, int y);
    /// `bannerPos` is a ZubBannerPosition; the offsets are pixels.
    ZubBannerView(const std::string& adUnitID, AdSize size, int bannerPos, int offsetX, int offsetY);

    void LoadAd();
    void LoadFixedBannerAd();
    /// Loads without showing; ShowBannerAd shows it later.
    void LoadCachedBannerAd();
    bool IsBannerAdAvailable();
    void ShowBannerAd();
    void HideAd();
    float GetBannerYPosInPixel();
    void AddTestAreaAtBottom();

private:
    ZubBannerView(std::shared_ptr<IZubBannerAd> bridge, const char* line);

    const std::shared_ptr<IZubBannerAd> client;
    const EventRelay relay;
};

}  // namespace tuppo::ZubSDK
