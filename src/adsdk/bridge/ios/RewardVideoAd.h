/*
 * Leads the native SDK's rewarded-video callbacks, which are static functions with no object
 * argument, to a C++ object. CreateRewardVideoAdPtr stores a handle in one static slot; each
 * callback resolves that slot through Latest and raises the matching event on the result. Loading
 * and showing do nothing here, and availability is answered with false.
 */
#pragma once

#include <atomic>
#include <string>

#include "adsdk/Clients.h"
#include "adsdk/bridge/ios/HandleTarget.h"

namespace tuppo::ZubSDK::iOS {

/// The iOS bridge of rewarded videos. Native callbacks reach the one made last.
class RewardVideoAd final : public IZubRewardVideoAd, public HandleTarget {
public:
    static std::shared_ptr<RewardVideoAd> GetRewardVideo();
    void CreateRewardVideoAdPtr() { rewardVideoAdPtr = NativeHandle(); }
    static std::shared_ptr<RewardVideoAd> IntPtrToRewardVideo(std::int64_t handle) {
        return Resolve<RewardVideoAd>(handle);
    }

    void LoadRewardVideo(const std::string&) override {}
    bool IsRewardVideoAvailable(const std::string&) override { return false; }
    void ShowRewardVideo(const std::string&) override {}
    void DestroyReward(const std::string&) override {}
    void SetRewardVideoCallBack(const std::string& /*placementID*/) {}

    // The native SDK's entry points.
    static void OnLoadFailedCallBack(int code, const char* message);
    static void OnLoadSuccessCallBack(const char* placementId);
    static void OnRewardedVideoStartCallBack() { Raise(Latest(), &RewardVideoAd::OnRewardedVideoStart); }
    static void OnRewardedVideoPlayingCallBack() { Raise(Latest(), &RewardVideoAd::OnRewardedVideoPlaying); }
    static void OnRewardedVideoCloseCallBack() { Raise(Latest(), &RewardVideoAd::OnRewardedVideoClose); }
    static void OnRewardedVideoFinishCallBack() { Raise(Latest(), &RewardVideoAd::OnRewardedVideoFinish); }
    static void OnRewardedVideoClickCallBack() { Raise(Latest(), &RewardVideoAd::OnRewardedVideoClick); }
    static void OnRewardedVideoRewardedCallBack(const char* amount);
    static void OnRewardedVideoErrorCallBack(int code, const char* message);

private:
    // Resolved anew for each callback, and the returned shared_ptr keeps the object alive while
    // its event is raised.
    static std::shared_ptr<RewardVideoAd> Latest() { return IntPtrToRewardVideo(rewardVideoAdPtr); }

    // One slot for all instances. It is atomic because a native callback may read it on one thread
    // while another stores a new handle; it holds 0 until CreateRewardVideoAdPtr first runs.
    static inline std::atomic<std::int64_t> rewardVideoAdPtr = 0;
};

}  // namespace tuppo::ZubSDK::iOS
