/*
 * Gives each caller its own facade over the Android client for rewarded videos and repeats nine of
 * the client's events on it. The factory finishes this wiring before it returns, so a load can
 * follow at once. Load and show return nothing and are answered through the events; only the
 * availability check answers directly.
 */
#include "adsdk/ZubRewardVideoAd.h"

#include "adsdk/EventRelay.h"
#include "adsdk/bridge/android/RewardVideoAd.h"

namespace tuppo::ZubSDK {

ZubRewardVideoAd::ZubRewardVideoAd() : client(Android::RewardVideoAd::GetRewardVideo()) {}

std::shared_ptr<ZubRewardVideoAd> ZubRewardVideoAd::GetZubRewardVideoAd() {
    std::shared_ptr<ZubRewardVideoAd> ad(new ZubRewardVideoAd);
    // One member pointer names both ends: &Events::OnLoadSuccess joins the client's OnLoadSuccess
    // to the facade's.
    const auto forward = [&](auto event, const char* line) {
        // The relay is a temporary that ends with this statement, unlike the banner's, which is a
        // member of its facade.
        EventRelay(ad).Forward(*ad->client.*event, *ad.*event, line);
    };
    using Events = RewardVideoEvents;
    forward(&Events::OnLoadFailed, "RewardVideo OnLoadFailed, code:{0}, msg:{1}");
    forward(&Events::OnLoadSuccess, "RewardVideo OnLoadSuccess");
    forward(&Events::OnRewardedVideoClick, "RewardVideo OnRewardedVideoClick");
    forward(&Events::OnRewardedVideoClose, "RewardVideo OnRewardedVideoClose");
    forward(&Events::OnRewardedVideoError, "RewardVideo OnRewardedVideoError, code:{0}, msg:{1}");
    forward(&Events::OnRewardedVideoFinish, "RewardVideo OnRewardedVideoFinish");
    forward(&Events::OnRewardedVideoPlaying, "RewardVideo OnRewardedVideoPlaying");
    // This event carries a single value, for {0}. A pattern must not name more places than its
    // event has arguments.
    forward(&Events::OnRewardedVideoRewarded, "RewardVideo OnRewardedVideoRewarded, s:{0}");
    forward(&Events::OnRewardedVideoStart, "RewardVideo OnRewardedVideoStart");
    ZubUtil::Log("GetZubRewardVideoAd");
    return ad;
}

void ZubRewardVideoAd::LoadRewardVideo(const std::string& placementID) {
    ZubUtil::Log("LoadRewardVideo");
    client->LoadRewardVideo(placementID);
}

bool ZubRewardVideoAd::IsRewardVideoAvailable(const std::string& placementID) {
    return ZubUtil::LogAnswer("IsRewardVideoAvailable:", client->IsRewardVideoAvailable(placementID));
}

void ZubRewardVideoAd::ShowRewardVideo(const std::string& placementID) {
    ZubUtil::Log("ShowRewardVideo");
    client->ShowRewardVideo(placementID);
}

}  // namespace tuppo::ZubSDK
