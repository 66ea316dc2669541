/*
 * Describes one iOS banner by its ad id, size and place, and declares the static functions through
 * which native callbacks come back to it. These are static because a C function pointer cannot
 * carry an object; the handle argument supplies it instead.
 */
#pragma once

#include <string>

#include "adsdk/AdLayout.h"
#include "adsdk/Clients.h"
#include "adsdk/bridge/ios/HandleTarget.h"

namespace tuppo::ZubSDK::iOS {

/// The iOS bridge of one banner. Native callbacks find it by its own handle.
class BannerView final : public IZubBannerAd, public HandleTarget {
public:
    const std::string adID;
    const AdSize size;
    // A banner is placed either by coordinates or by a named position with offsets. Each
    // constructor sets one group and leaves the other at these defaults, so coordinates 10 and 20
    // go with mPos kNone and offsets 0.
    const int x = 0;
    const int y = 0;
    const int mPos = ZubBannerPosition::kNone;
    const int offsetX = 0;
    const int offsetY = 0;

    BannerView(std::string adUnitID, AdSize size, int x, int y)
        : adID(std::move(adUnitID)), size(size), x(x), y(y) {}
    BannerView(std::string adUnitID, AdSize size, int bannerPos, int offsetX, int offsetY)
        : adID(std::move(adUnitID)), size(size), mPos(bannerPos), offsetX(offsetX), offsetY(offsetY) {}

    void LoadAd() override {}
    void LoadFixedBannerAd() override {}
    void LoadCachedBannerAd() override {}
    bool IsBannerAdAvailable() override { return false; }
    void ShowBannerAd() override {}
    void HideAd() override {}
    float GetBannerYPosInPixel() override { return 0; }
    void AddTestAreaAtBottom() override {}
    float GetRenderingHeight() const { return 1; }
    void SetBannerCallBack() {}
    /// No native callback reaches the banner after this.
    void Dispose() { FreeHandle(); }

    // Null if the handle was freed, or if it belongs to another kind of bridge.
    static std::shared_ptr<BannerView> InPtrToBanner(std::int64_t handle) {
        return Resolve<BannerView>(handle);
    }

    // The native SDK's entry points.
    static void OnBannerAdImpressionCallBack(std::int64_t handle);
    static void OnBannerAdClickCallBack(std::int64_t handle);
    static void OnBannerAdErrorCallBack(std::int64_t handle, int code, const char* message);
    static void OnBannerAdLoadedCallBack(std::int64_t handle, const char* placementId);
};

}  // namespace tuppo::ZubSDK::iOS
