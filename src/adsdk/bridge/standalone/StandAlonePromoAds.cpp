/*
 * Answers each request inside the call itself: Load reports success and CacheCurAd raises its
 * event before returning, so callers must be ready for callbacks that run before the next
 * statement.
 */
#include "adsdk/bridge/standalone/StandAlonePromoAds.h"

#include "platform/Settings.h"
#include "shell/Links.h"

namespace tuppo::ZubSDK::Standalone {

void StandAlonePromoAds::Load(const std::string&, SuccessCallback success, FailureCallback) {
    // Set before the callback, so one that asks IsAvailable straight away gets true.
    isLoaded = true;
    if (success) success();
}

void StandAlonePromoAds::CacheCurAd(const std::string& placementId) {
    OnAdFetcedEvent.Raise(GetCurAdInfo(placementId), placementId);
}

void StandAlonePromoAds::ClickAd(const std::string&) {
    OpenLink(Settings::Current().promoPageUrl);
}

std::string StandAlonePromoAds::VideoUrl(const std::string&) {
    return Settings::Current().promoSampleVideoUrl;
}

}  // namespace tuppo::ZubSDK::Standalone
