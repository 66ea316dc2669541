/*
 * Passes requests for rewarded videos to a Java handler and turns what comes back into events for
 * subscribers. Load, availability and show calls go out through CallHandler with the name of a
 * Java method and the caller's id. News of the ad comes in through the on... methods, which raise
 * the event of the same name with their arguments unchanged.
 */
#pragma once

#include "adsdk/bridge/android/FullScreenAd.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of rewarded videos.
class RewardVideoAd final : public IZubRewardVideoAd, public FullScreenAd<RewardVideoAd> {
public:
    // Makes a new bridge on every call, around the handler the plugin returns; that handler is
    // null while the plugin has no central object.
    static std::shared_ptr<RewardVideoAd> GetRewardVideo() {
        return std::make_shared<RewardVideoAd>(ZubTerSDKKelvoPlugin::GetInstance().GetRewardVideoInstance());
    }

    // The base gets the plugin's setter along with the handler, which ties this class to the
    // rewarded video listener and not to another format's.
    explicit RewardVideoAd(JavaRef mRewardAd)
        : FullScreenAd(std::move(mRewardAd), &ZubTerSDKKelvoPlugin::SetRewardVideoContext) {}
    // Replaces the handler alone; the listener set through SetRewardVideoContext is not registered
    // again here.
    void SetMRewaedVideoAD(JavaRef mRewardAd) { handler = std::move(mRewardAd); }

    void LoadRewardVideo(const std::string& id) override { CallHandler("loadRewardVideo", id); }
    bool IsRewardVideoAvailable(const std::string& id) override {
        return CallHandler<bool>("isRewardVideoAvailable", id);
    }
    void ShowRewardVideo(const std::string& id) override { CallHandler("showRewardVideo", id); }
    void DestroyReward(const std::string&) override {}

    // Subscribers must allow for an empty video, which is what GetVejdVideo gives for a null Java
    // entity.
    void onLoadSuccess(const std::optional<VejdVideo>& video) const { OnLoadSuccess.Raise(video); }
    void onLoadFailed(int code, const std::string& message) const { OnLoadFailed.Raise(code, message); }
    void onRewardedVideoStart() const { OnRewardedVideoStart.Raise(); }
    void onRewardedVideoPlaying() const { OnRewardedVideoPlaying.Raise(); }
    void onRewardedVideoClose() const { OnRewardedVideoClose.Raise(); }
    void onRewardedVideoFinish() const { OnRewardedVideoFinish.Raise(); }
    void onRewardedVideoClick() const { OnRewardedVideoClick.Raise(); }
    // The amount stays text all the way to the subscriber; nothing here parses it or checks that
    // it is a number.
    void onRewardedVideoRewarded(const std::string& virualAmount) const {
        OnRewardedVideoRewarded.Raise(virualAmount);
    }
    void onRewardedVideoError(int code, const std::string& message) const {
        OnRewardedVideoError.Raise(code, message);
    }
};

}  // namespace tuppo::ZubSDK::Android
