#pragma once

#include <memory>
#include <string>

#include "adsdk/Clients.h"
#include "platform/JavaObject.h"

namespace tuppo::ZubSDK::Android {

class InterstitialAd;
class RewardVideoAd;
class RewardedInterstitialAd;

/// The one way to the Java SDK's central object. Without that object every operation does nothing and
/// every query answers false or null.
class ZubTerSDKKelvoPlugin final : public IZubTerKelvoPlugin {
public:
    static ZubTerSDKKelvoPlugin& GetInstance();
    /// Fetches the central object unless it is there already.
    void PreInit();

    void SetIDFADelay(int /*delaySec*/) override {}
    void SetTestMode() override;
    void SetDebug(bool isDebug) override;
    void ShowDebugView() override;
    void SetMuted(bool muted) override;
    void Init(const std::string& token, const std::string& appKey) override;
    void Init(const ZubConfig& config) override;
    void Init(const ZubConfig& config, SuccessCallback success, FailureCallback failed) override;
    void RegisterAdRevenueListener(RevenueCallback revenueCallback) override;
    void SetEnablePrivacy(bool enable) override;
    void SetGDPRTest(bool isTest) override;
    bool IsGDPRGeo() override;
    void ShowConsentFlow(SuccessCallback success, FailureCallback failed) override;

    void WaitAdCacheForSuccess(const std::string& placementId, ZubWaitBack back);
    void RemoveWaitAdCacheListener(const std::string& placementId);

    // Java keeps one listener for each full-screen format; these replace it.
    void SetInterstitialContext(std::weak_ptr<InterstitialAd> bridge);
    void SetRewardVideoContext(std::weak_ptr<RewardVideoAd> bridge);
    void SetRewardedInterstitialContext(std::weak_ptr<RewardedInterstitialAd> bridge);
    JavaRef GetInterstitialInstance();
    JavaRef GetRewardVideoInstance();
    JavaRef GetRewardedInterstitialInstance();

    void LoadBannerAD(const JavaRef& proxy);
    void LoadFixedBannerAD(const JavaRef& proxy);
    void LoadCachedBannerAd(const JavaRef& proxy);
    bool IsBannerAdAvailable(const std::string& placementID);
    void ShowBannerAd(const JavaRef& proxy);
    void HideBannerAD(const std::string& id);

    void LoadNativeAD(const JavaRef& proxy);
    void ShowNativeAD(const JavaRef& proxy, const JavaRef& native);
    void HideNativeAD(const std::string& id);

private:
    ZubTerSDKKelvoPlugin() { PreInit(); }

    template <class... Arguments>
    void LogAndCall(const char* line, const char* method, const Arguments&... arguments);

    JavaRef zubAd;
};

}  // namespace tuppo::ZubSDK::Android
