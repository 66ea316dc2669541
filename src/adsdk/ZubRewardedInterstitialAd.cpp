/*
 * Offers rewarded interstitials by placement id and passes nine of the Android client's events on
 * to the facade that the caller holds. A facade comes only from the factory, which wires it
 * completely before handing it out. The load, check and show calls then go to the client with a
 * log line, and the outcome of a load or a show is reported through the events.
 */
#include "adsdk/ZubRewardedInterstitialAd.h"

#include "adsdk/EventRelay.h"
#include "adsdk/bridge/android/RewardedInterstitialAd.h"

namespace tuppo::ZubSDK {

ZubRewardedInterstitialAd::ZubRewardedInterstitialAd()
    : client(Android::RewardedInterstitialAd::GetRewardedInterstitial()) {}

std::shared_ptr<ZubRewardedInterstitialAd> ZubRewardedInterstitialAd::GetZubRewardedInterstitialAd() {
    // Held by a shared pointer from the start, because the relays below are built from it.
    std::shared_ptr<ZubRewardedInterstitialAd> ad(new ZubRewardedInterstitialAd);
    // Generic, since the events differ in what they carry: nothing, a code with a message, or one
    // value. Capturing by reference is enough, as the lambda is used only inside this function.
    const auto forward = [&](auto event, const char* line) {
        EventRelay(ad).Forward(*ad->client.*event, *ad.*event, line);
    };
    using Events = RewardedInterstitialEvents;
    // The two load events have no RewardedInterstitial in their names, unlike the seven others, so
    // their log lines rely on the prefix to tell them from the rewarded video's.
    forward(&Events::OnLoadFailed, "RewardedInterstitial OnLoadFailed, code:{0}, msg:{1}");
    forward(&Events::OnLoadSuccess, "RewardedInterstitial OnLoadSuccess");
    forward(&Events::OnRewardedInterstitialClick, "RewardedInterstitial OnRewardedInterstitialClick");
    forward(&Events::OnRewardedInterstitialClose, "RewardedInterstitial OnRewardedInterstitialClose");
    // {0} takes the code and {1} the message.
    forward(&Events::OnRewardedInterstitialError,
            "RewardedInterstitial OnRewardedInterstitialError, code:{0}, msg:{1}");
    forward(&Events::OnRewardedInterstitialFinish, "RewardedInterstitial OnRewardedInterstitialFinish");
    forward(&Events::OnRewardedInterstitialPlaying, "RewardedInterstitial OnRewardedInterstitialPlaying");
    forward(&Events::OnRewardedInterstitialRewarded,
            "RewardedInterstitial OnRewardedInterstitialRewarded, s:{0}");
    forward(&Events::OnRewardedInterstitialStart, "RewardedInterstitial OnRewardedInterstitialStart");
    ZubUtil::Log("GetZubRewardedInterstitialAd");
    return ad;
}

// Returns no result; OnLoadSuccess or OnLoadFailed tells how the load ended.
void ZubRewardedInterstitialAd::LoadRewardedInterstitial(const std::string& placementID) {
    ZubUtil::Log("LoadRewardedInterstitial");
    client->LoadRewardedInterstitial(placementID);
}

bool ZubRewardedInterstitialAd::IsRewardedInterstitialAvailable(const std::string& placementID) {
    return ZubUtil::LogAnswer("IsRewardedInterstitialAvailable:",
                              client->IsRewardedInterstitialAvailable(placementID));
}

void ZubRewardedInterstitialAd::ShowRewardedInterstitial(const std::string& placementID) {
    ZubUtil::Log("ShowRewardedInterstitial");
    client->ShowRewardedInterstitial(placementID);
}

}  // namespace tuppo::ZubSDK
