/*
 * Loads, reports and shows the interstitial under the one placement id from the settings. Until
 * Init has fetched the ad object, isAvailable answers false and Show does nothing.
 */
#include "adsdk/policy/InterstitialAdUtil.h"

#include "adsdk/ZubInterstitialAd.h"
#include "adsdk/policy/AdEvents.h"
#include "engine/store/Prefs.h"
#include "platform/Settings.h"

namespace tuppo {

namespace {

const std::string& PlacementId() {
    return Settings::Current().interstitialPlacementId;
}

}  // namespace

void InterstitialAdUtil::Init() {
    _interstitialAd = ZubSDK::ZubInterstitialAd::GetZubInterstitialAd();
    _interstitialAd->LoadInterstitial(PlacementId());
}

bool InterstitialAdUtil::isAvailable() {
    return _interstitialAd && _interstitialAd->IsInterstitialAvailable(PlacementId());
}

bool InterstitialAdUtil::ReportOpportunity() {
    const bool ready = isAvailable();
    AdEvents::LogOpportunity(AdFormat::Interstitial, PlacementId(), ready);
    return ready;
}

void InterstitialAdUtil::Show() {
    if (!_interstitialAd) return;
    // No readiness is passed, so this event has no "ad_ready" field, unlike the banner's.
    AdEvents::LogShow(AdFormat::Interstitial, PlacementId());
    _interstitialAd->ShowInterstitial(PlacementId());
}

void InterstitialAdUtil::ShowForCounter(const char* counterKey) {
    // With no ad ready, the counter keeps its value, so the next call can try again instead of
    // waiting for a whole new count.
    if (!ReportOpportunity()) return;
    Prefs::SetInt(counterKey, 0);
    // The reset is saved before the ad appears, so quitting during the ad does not bring the old
    // count back.
    Prefs::Save();
    Show();
}

}  // namespace tuppo
