/*
 * Owns the game's banner view and decides when it appears during play. Init creates the view and
 * asks for its ad; the other methods treat a missing view as no banner.
 */
#include "adsdk/policy/BannerUtil.h"

#include "adsdk/ZubBannerView.h"
#include "adsdk/policy/AdEvents.h"
#include "platform/Settings.h"
#include "shell/Constant.h"

namespace tuppo {

namespace {

constexpr int kBottomOffset = 10;

const std::string& AdUnitId() {
    return Settings::Current().bannerAdUnitId;
}

}  // namespace

void BannerUtil::Init() {
    _bannerView = std::make_shared<ZubSDK::ZubBannerView>(
        AdUnitId(), ZubSDK::AdSize::BANNER, ZubSDK::ZubBannerPosition::BANNER_POSITION_BOTTOM_CENTER, 0,
        kBottomOffset);
    _bannerView->LoadCachedBannerAd();
}

bool BannerUtil::isAvailable() {
    return _bannerView && _bannerView->IsBannerAdAvailable();
}

void BannerUtil::Show() {
    if (_bannerView) _bannerView->ShowBannerAd();
}

void BannerUtil::Hide() {
    if (_bannerView) _bannerView->HideAd();
}

// With the banner switched off, no event is sent. With it on but not ready, the opportunity goes
// out with "ad_ready" 0 and no show event follows.
bool BannerUtil::ShowDuringPlay() {
    if (!Constant::IsShowBanner) return false;
    // Read once, so both events and the decision agree even if the ad's state changes meanwhile.
    const bool ready = isAvailable();
    AdEvents::LogOpportunity(AdFormat::Banner, AdUnitId(), ready);
    if (!ready) return false;
    AdEvents::LogShow(AdFormat::Banner, AdUnitId(), ready);
    Show();
    return true;
}

}  // namespace tuppo
