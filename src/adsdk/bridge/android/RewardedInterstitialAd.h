/*
 * Passes requests for rewarded interstitials to a Java handler and turns what comes back into
 * events for subscribers. Requests leave through CallHandler, and a load has no result of its own:
 * the outcome arrives separately, through onLoadSuccess or onLoadFailed. The other on... methods
 * report the course of the show in the same way, by raising the event of the same name.
 */
#pragma once

#include "adsdk/bridge/android/FullScreenAd.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of rewarded interstitials.
class RewardedInterstitialAd final : public IZubRewardedInterstitialAd,
                                     public FullScreenAd<RewardedInterstitialAd> {
public:
    // Every call wraps the plugin's current handler in a new bridge, so two callers do not share
    // events or subscribers. The handler may be null, since the plugin answers null without its
    // central object.
    static std::shared_ptr<RewardedInterstitialAd> GetRewardedInterstitial() {
        return std::make_shared<RewardedInterstitialAd>(
            ZubTerSDKKelvoPlugin::GetInstance().GetRewardedInterstitialInstance());
    }

    // The setter must belong to the same format as the handler, because the plugin has a separate
    // listener call for each full-screen format.
    explicit RewardedInterstitialAd(JavaRef mRewardedInterstitialAd)
        : FullScreenAd(std::move(mRewardedInterstitialAd),
                       &ZubTerSDKKelvoPlugin::SetRewardedInterstitialContext) {}
    // Later requests go to the new handler; subscribers stay as they are, since the events belong
    // to this object and not to the handler.
    void SetMRewardedInterstitialAD(JavaRef mRewardedInterstitialAd) {
        handler = std::move(mRewardedInterstitialAd);
    }

    void LoadRewardedInterstitial(const std::string& id) override {
        // The Java names for loading and showing end in "Ad" while the one for availability does
        // not, so they cannot be derived from the C++ names.
        CallHandler("loadRewardedInterstitialAd", id);
    }
    bool IsRewardedInterstitialAvailable(const std::string& id) override {
        return CallHandler<bool>("isRewardedInterstitialAvailable", id);
    }
    void ShowRewardedInterstitial(const std::string& id) override {
        CallHandler("showRewardedInterstitialAd", id);
    }
    void DestroyRewardedInterstitial(const std::string&) override {}

    // The video may be empty, so a subscriber has to check it before reading a field.
    void onLoadSuccess(const std::optional<VejdVideo>& video) const { OnLoadSuccess.Raise(video); }
    void onLoadFailed(int code, const std::string& message) const { OnLoadFailed.Raise(code, message); }
    void onRewardedInterstitialStart() const { OnRewardedInterstitialStart.Raise(); }
    void onRewardedInterstitialPlaying() const { OnRewardedInterstitialPlaying.Raise(); }
    void onRewardedInterstitialClose() const { OnRewardedInterstitialClose.Raise(); }
    void onRewardedInterstitialFinish() const { OnRewardedInterstitialFinish.Raise(); }
    void onRewardedInterstitialClick() const { OnRewardedInterstitialClick.Raise(); }
    void onRewardedInterstitialRewarded(const std::string& virualAmount) const {
        OnRewardedInterstitialRewarded.Raise(virualAmount);
    }
    void onRewardedInterstitialError(int code, const std::string& message) const {
        OnRewardedInterstitialError.Raise(code, message);
    }
};

}  // namespace tuppo::ZubSDK::Android
