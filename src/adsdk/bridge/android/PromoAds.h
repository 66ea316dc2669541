#pragma once

#include <string>

#include "adsdk/Clients.h"
#include "platform/JavaObject.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of promotion videos. Its queries and reports concern the ad last taken with
/// GetPromoAd or CacheCurAd, whatever placement they name.
class PromoAds final : public IPromoAds {
public:
    PromoAds();

    void Load(const std::string& placementId, SuccessCallback success, FailureCallback failed) override;
    bool IsAvailable(const std::string& placementId) override;
    JavaRef GetPromoAd(const std::string& placementId);
    void CacheCurAd(const std::string& placementId) override;
    void ClickAd(const std::string& placementId) override;
    void TrackImpression(const std::string& placementId) override;
    std::string GetCurAdInfo(const std::string& placementId) override;
    std::string VideoUrl(const std::string& placementId) override;
    std::string Title(const std::string& placementId) override;
    void WillShow(const std::string&) override {}
    void FailedShow(const std::string&, const std::string&) override {}

private:
    const JavaRef java_obj;
    JavaRef cur_ad;
};

}  // namespace tuppo::ZubSDK::Android
