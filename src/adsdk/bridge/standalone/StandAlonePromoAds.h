/*
 * Implements the promotion-video interface with the same answers for each placement. Load makes
 * the ad available; the impression and show notifications change nothing.
 */
#pragma once

#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK::Standalone {

/// Promotion videos for a desktop without the mobile SDK: one fixed test ad, served at once.
class StandAlonePromoAds final : public IPromoAds {
public:
    void Load(const std::string& placementId, SuccessCallback success, FailureCallback failed) override;
    bool IsAvailable(const std::string&) override { return isLoaded; }
    void CacheCurAd(const std::string& placementId) override;
    void ClickAd(const std::string& placementId) override;
    void TrackImpression(const std::string&) override {}
    std::string GetCurAdInfo(const std::string&) override { return "Standalone Test ad"; }
    std::string VideoUrl(const std::string& placementId) override;
    std::string Title(const std::string&) override { return "Test ad"; }
    void WillShow(const std::string&) override {}
    void FailedShow(const std::string&, const std::string&) override {}
    void OnHide(const std::string& /*placementId*/) {}

private:
    // One flag for the whole object, not one per placement: after Load("a"), IsAvailable("b") is
    // true as well. No method here clears it, so a shown ad stays available.
    bool isLoaded = false;
};

}  // namespace tuppo::ZubSDK::Standalone
