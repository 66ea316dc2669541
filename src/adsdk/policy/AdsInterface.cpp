/*
 * Wraps the SDK client for startup, consent and rewarded videos. Start configures the client and,
 * once it reports success, prepares the interstitial. For videos, the first successful
 * LoadAdsResources creates the shared ad object and subscribes to its events; ShowAds then stores
 * one pending callback. The reward event only sets a flag, and the close event hands that flag to
 * the callback.
 */
#include "adsdk/policy/AdsInterface.h"

#include "adsdk/ZubRewardVideoAd.h"
#include "adsdk/ZubTerSDKKelvoPluginClient.h"
#include "adsdk/policy/InterstitialAdUtil.h"
#include "engine/base/Strings.h"
#include "shell/GameHelper.h"

namespace tuppo {

namespace {

ZubSDK::ZubTerSDKKelvoPluginClient& Client() {
    return ZubSDK::ZubTerSDKKelvoPluginClient::GetZubTerSDKKelvoPluginClient();
}

// The debug, test, privacy and consent settings are applied before Client().Init, so they are in
// place when the SDK starts.
void Start(bool debugMode, bool isTestMode, bool testConsentArea, ZubSDK::SuccessCallback success,
           ZubSDK::FailureCallback failed) {
    Log::Debug("debugMode:{}", BoolText(debugMode));
    if (debugMode) Client().SetDebug(true);
    if (isTestMode) Client().SetTestMode();
    Client().SetEnablePrivacy(true);
    Client().SetGDPRTest(testConsentArea);
    const auto started = [success = std::move(success)] {
        // Comes before the caller's callback, which may therefore count on the interstitial having
        // been requested.
        InterstitialAdUtil::Instance().Init();
        if (success) success();
    };
    Client().Init(started, std::move(failed));
}

}  // namespace

void AdsInterface::InitAdsSDK(bool debugMode, bool isTestMode, std::function<void()> success,
                              std::function<void(int, const std::string&)> failed) {
    Start(debugMode, isTestMode, false, std::move(success), std::move(failed));
}

void AdsInterface::InitAdsSDK(bool debugMode, bool isTestMode) {
    // debugMode is passed a second time as testConsentArea; the other overload passes false there.
    Start(debugMode, isTestMode, debugMode, nullptr, nullptr);
}

bool AdsInterface::CanShowPrivacy() {
    return Client().IsGDPRGeo();
}

void AdsInterface::ShowConsentFlow() {
    if (!Client().IsGDPRGeo()) {
        GameHelper::ShowToast("not gdrp geo");
        return;
    }
    Log::Debug("do show privacy");
    Client().ShowConsentFlow(nullptr, [](int code, const std::string& message) {
        Log::Debug("{}{}", code, message);
        GameHelper::ShowToast(message);
    });
}

bool AdsInterface::LoadAdsResources(AdsType type, const std::string& placementId) {
    // Refusing before the SDK has started also keeps RewardVideoAds_ null, so AdIsVailable and
    // ShowAds answer false until a load has been accepted.
    if (type != AdsType::RewardVideo || !Client().inited()) return false;
    // Created once only: a second round of subscriptions on a shared ad object would handle each
    // event twice.
    if (!RewardVideoAds_) CreateRewardVideo();
    RewardVideoAds_->LoadRewardVideo(placementId);
    return true;
}

void AdsInterface::CreateRewardVideo() {
    RewardVideoAds_ = ZubSDK::ZubRewardVideoAd::GetZubRewardVideoAd();
    RewardVideoAds_->OnRewardedVideoClose.Subscribe(*this, [this] {
        // The close of a video that someone else showed can arrive here too, and must not pay again.
        if (const EndCallback callback = std::exchange(IsGotAwardCallback_, nullptr)) callback(IsGotAward_);
    });
    RewardVideoAds_->OnRewardedVideoRewarded.Subscribe(*this, [this](const std::string& reward) {
        Log::Debug("OnRewardedVideoRewarded:" + reward);
        // Nothing is paid yet. The close handler reads this flag, so a reward counts only if it
        // arrives before the close.
        IsGotAward_ = true;
    });
    RewardVideoAds_->OnRewardedVideoError.Subscribe(*this, [](int code, const std::string& message) {
        Log::Debug("RewardedVideoError code{} msg:{}", code, message);
    });
}

bool AdsInterface::AdIsVailable(AdsType type, const std::string& placementId) {
    return type == AdsType::RewardVideo && RewardVideoAds_ &&
           RewardVideoAds_->IsRewardVideoAvailable(placementId);
}

bool AdsInterface::ShowAds(AdsType type, const std::string& placementId, EndCallback endCallback) {
    if (type != AdsType::RewardVideo) return false;
    // Cleared before the availability check, so even a refused request drops the earlier callback
    // and its reward.
    IsGotAwardCallback_ = nullptr;
    IsGotAward_ = false;
    if (!AdIsVailable(type, placementId)) return false;
    // Stored before the show call, so a close raised from within that call still finds it.
    IsGotAwardCallback_ = std::move(endCallback);
    RewardVideoAds_->ShowRewardVideo(placementId);
    return true;
}

}  // namespace tuppo
