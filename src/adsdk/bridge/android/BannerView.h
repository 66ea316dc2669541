/*
 * Holds one banner's id, size and place, and raises its events. The proxies that NewProxy makes
 * call the getters on Java's thread and the onAd methods on the main thread. A banner is placed
 * either by coordinates or by a fixed position with offsets, depending on the constructor.
 */
#pragma once

#include <memory>
#include <string>

#include "adsdk/AdLayout.h"
#include "adsdk/Clients.h"
#include "platform/JavaObject.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of one banner. A shared_ptr must own it, for its proxies refer to it weakly.
class BannerView final : public IZubBannerAd, public std::enable_shared_from_this<BannerView> {
public:
    // Leaves bannerPos at kNone, which is what makes LoadFixedBannerAd do nothing.
    BannerView(std::string adUnitID, AdSize size, int x, int y)
        : adID(std::move(adUnitID)), size(size), x(x), y(y) {}
    // x and y stay 0; the place comes from bannerPos and the offsets.
    BannerView(std::string adUnitID, AdSize size, int bannerPos, int offsetX, int offsetY)
        : adID(std::move(adUnitID)), size(size), offsetX(offsetX), offsetY(offsetY), bannerPos(bannerPos) {}

    void LoadAd() override;
    /// Does nothing for a banner that was placed by coordinates.
    void LoadFixedBannerAd() override;
    void LoadCachedBannerAd() override;
    bool IsBannerAdAvailable() override;
    void ShowBannerAd() override;
    void HideAd() override;
    float GetBannerYPosInPixel() override { return 0; }
    void AddTestAreaAtBottom() override {}

    // The proxy holds a shared_ptr to the banner while one of these runs, so a subscriber may drop
    // its own last reference during the call.
    void onAdLoaded(const std::optional<VejdBanner>& banner) const { OnAdLoaded.Raise(banner); }
    void onAdError(int code, const std::string& message) const { OnAdError.Raise(code, message); }
    void onAdImpression() const { OnAdImpression.Raise(); }
    void onAdClick() const { OnAdClick.Raise(); }

    // Any thread.
    std::string getBannerID() const { return adID; }
    int getPoX() const { return x; }
    int getPoY() const { return y; }
    int getBannerPos() const { return bannerPos; }
    int getOffsetX() const { return offsetX; }
    int getOffsetY() const { return offsetY; }
    int getSizeWidth() const { return size.Width(); }
    int getSizeHeight() const { return size.Height(); }

private:
    JavaRef NewProxy();

    // Const fields let Java's threads read the getters without a lock.
    const std::string adID;
    const AdSize size;
    const int x = 0;
    const int y = 0;
    const int offsetX = 0;
    const int offsetY = 0;
    const int bannerPos = ZubBannerPosition::kNone;
};

}  // namespace tuppo::ZubSDK::Android
