/*
 * Hands out interstitial facades over the Android client. The factory creates a facade, joins six
 * of the client's events to the facade's events of the same name, and only then returns it. The
 * joining is done there and not in the constructor, because EventRelay is given the shared
 * pointer, which does not exist while the constructor runs.
 */
#include "adsdk/ZubInterstitialAd.h"

#include "adsdk/EventRelay.h"
#include "adsdk/bridge/android/InterstitialAd.h"

namespace tuppo::ZubSDK {

ZubInterstitialAd::ZubInterstitialAd() : client(Android::InterstitialAd::GetInterstitial()) {}

std::shared_ptr<ZubInterstitialAd> ZubInterstitialAd::GetZubInterstitialAd() {
    // The constructor is private, so std::make_shared cannot reach it and the pointer is built
    // around a plain new.
    std::shared_ptr<ZubInterstitialAd> ad(new ZubInterstitialAd);
    // `event` is a pointer to member, applied to the client as source and to the facade as target,
    // so one argument keeps both ends matched. The lambda is generic because failure events and
    // plain events differ in type.
    const auto forward = [&](auto event, const char* line) {
        EventRelay(ad).Forward(*ad->client.*event, *ad.*event, line);
    };
    using Events = InterstitialEvents;
    forward(&Events::OnInterstitialLoadFailed, "OnInterstitialLoadFailed. code:{0}, msg:{1}");
    forward(&Events::OnInterstitialLoadSuccess, "OnInterstitialLoadSuccess");
    forward(&Events::OnInterstitialClick, "OnInterstitialClick");
    forward(&Events::OnInterstitialImpression, "OnInterstitialImpression");
    forward(&Events::OnInterstitialError, "OnInterstitialError. code:{0}, msg:{1}");
    forward(&Events::OnInterstitialClose, "OnInterstitialClose");
    ZubUtil::Log("GetZubInterstitialAd");
    return ad;
}

void ZubInterstitialAd::LoadInterstitial(const std::string& placementID) {
    ZubUtil::Log("LoadInterstitial");
    client->LoadInterstitial(placementID);
}

bool ZubInterstitialAd::IsInterstitialAvailable(const std::string& placementID) {
    return ZubUtil::LogAnswer("IsInterstitialAvailable:", client->IsInterstitialAvailable(placementID));
}

void ZubInterstitialAd::ShowInterstitial(const std::string& placementID) {
    ZubUtil::Log("ShowInterstitial");
    client->ShowInterstitial(placementID);
}

void ZubInterstitialAd::DestroyInterstitial(const std::string& placementID) {
    ZubUtil::Log("DestroyInterstitial");
    client->DestroyInterstitial(placementID);
}

}  // namespace tuppo::ZubSDK
