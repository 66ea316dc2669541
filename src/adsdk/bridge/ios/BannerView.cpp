/*
 * Receives the native SDK's banner callbacks and raises the matching event on the banner that the
 * handle names. A handle that no longer resolves gives a null target, and Raise then does nothing.
 */
#include "adsdk/bridge/ios/BannerView.h"

#include "adsdk/bridge/ios/Utils.h"

namespace tuppo::ZubSDK::iOS {

void BannerView::OnBannerAdImpressionCallBack(std::int64_t handle) {
    Raise(InPtrToBanner(handle), &BannerView::OnAdImpression);
}

void BannerView::OnBannerAdClickCallBack(std::int64_t handle) {
    Raise(InPtrToBanner(handle), &BannerView::OnAdClick);
}

void BannerView::OnBannerAdErrorCallBack(std::int64_t handle, int code, const char* message) {
    Raise(InPtrToBanner(handle), &BannerView::OnAdError, code, Utils::TextOf(message));
}

void BannerView::OnBannerAdLoadedCallBack(std::int64_t handle, const char* placementId) {
    // Only the placement id comes with this callback, so the banner record given to subscribers
    // has no other field filled in here.
    VejdBanner banner;
    banner.setPlacementId(Utils::TextOf(placementId));
    Raise(InPtrToBanner(handle), &BannerView::OnAdLoaded, banner);
}

}  // namespace tuppo::ZubSDK::iOS
