/*
 * Creates the iOS rewarded video bridge and passes native callbacks on to the instance that
 * Latest() returns. Texts may arrive null, so they go through Utils::TextOf before reaching an
 * event.
 */
#include "adsdk/bridge/ios/RewardVideoAd.h"

#include "adsdk/bridge/ios/Utils.h"

namespace tuppo::ZubSDK::iOS {

std::shared_ptr<RewardVideoAd> RewardVideoAd::GetRewardVideo() {
    auto ad = std::make_shared<RewardVideoAd>();
    ad->CreateRewardVideoAdPtr();
    return ad;
}

void RewardVideoAd::OnLoadFailedCallBack(int code, const char* message) {
    Raise(Latest(), &RewardVideoAd::OnLoadFailed, code, Utils::TextOf(message));
}

void RewardVideoAd::OnLoadSuccessCallBack(const char* placementId) {
    // The native side reports only a placement id, so no other field of the video is set here.
    VejdVideo video;
    video.setPlacementId(Utils::TextOf(placementId));
    Raise(Latest(), &RewardVideoAd::OnLoadSuccess, video);
}

void RewardVideoAd::OnRewardedVideoRewardedCallBack(const char* amount) {
    // The amount reaches subscribers as text, without being converted to a number.
    Raise(Latest(), &RewardVideoAd::OnRewardedVideoRewarded, Utils::TextOf(amount));
}

void RewardVideoAd::OnRewardedVideoErrorCallBack(int code, const char* message) {
    Raise(Latest(), &RewardVideoAd::OnRewardedVideoError, code, Utils::TextOf(message));
}

}  // namespace tuppo::ZubSDK::iOS
