#pragma once

#include <atomic>
#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK {

/// The game's entry to the ad SDK's core. Main thread.
class ZubTerSDKKelvoPluginClient {
public:
    static ZubTerSDKKelvoPluginClient& GetZubTerSDKKelvoPluginClient();

    /// Whether ZubUtil writes its lines. Any thread.
    static bool debug() { return debugging; }
    /// The SDK has started, or was started by an overload that does not wait for the result.
    bool inited() const { return started; }

    void SetIDFADelay(int delaySec);
    void SetGDPRGeo(bool /*isTestGDPRArea*/) {}
    void SetTestMode();
    std::string GetVersion() const;
    void SetDebug(bool debug);
    void ShowDebugView();
    void SetMuted(bool muted);

    void Init(const std::string& apiToken, const std::string& appKey);
    void Init();
    /// Reports on the main thread. Neither callback runs when the platform has no SDK.
    void Init(SuccessCallback success, FailureCallback failed);
    /// The callback runs on the SDK's thread, once for each paid impression.
    void RegisterAdRevenueListener(RevenueCallback revenueCallback);

    void SetEnablePrivacy(bool enable);
    void SetGDPRTest(bool isTest);
    /// Whether the device is in the area where the consent form applies.
    bool IsGDPRGeo();
    /// Reports on the main thread.
    void ShowConsentFlow(SuccessCallback success, FailureCallback failed);

    /// Calls back on the main thread once the placement holds an ad.
    void WaitAdCacheForSuccess(const std::string& placementID, ZubWaitBack waitCallBack);
    void RemoveWaitAdCacheListener(const std::string& placementID);

private:
    ZubTerSDKKelvoPluginClient();

    static inline std::atomic<bool> debugging = false;
    IZubTerKelvoPlugin& client;
    bool started = false;
};

}  // namespace tuppo::ZubSDK
