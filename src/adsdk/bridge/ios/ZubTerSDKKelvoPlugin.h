#pragma once

#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK::iOS {

/// The iOS bridge of the SDK's core. This build has no native SDK to call, so the iOS bridges only keep
/// callbacks and lead native callbacks to them, on the thread on which those come.
class ZubTerSDKKelvoPlugin final : public IZubTerKelvoPlugin {
public:
    static inline RevenueCallback adRevenueCallback;
    static inline SuccessCallback initSuccessCallback;
    static inline FailureCallback initFailedCallback;
    static inline SuccessCallback consentShowSuccessCallback;
    static inline FailureCallback consentShowFailedCallback;

    static ZubTerSDKKelvoPlugin& GetInstance();

    void SetIDFADelay(int) override {}
    void SetTestMode() override {}
    void SetDebug(bool) override {}
    void ShowDebugView() override {}
    void SetMuted(bool) override {}
    void Init(const std::string&, const std::string&) override {}
    void Init(const ZubConfig&) override {}
    void Init(const ZubConfig& config, SuccessCallback success, FailureCallback failed) override;
    void RegisterAdRevenueListener(RevenueCallback) override {}
    void SetEnablePrivacy(bool) override {}
    void SetGDPRTest(bool) override {}
    bool IsGDPRGeo() override { return false; }
    void ShowConsentFlow(SuccessCallback success, FailureCallback failed) override;

    // The native SDK's entry points. No exception leaves them.
    static void OnInitComplete();
    static void OnInitFailed(int code, const char* message);
    static void OnConsentShowSuccess() {}
    static void OnConsentShowFailed(int /*code*/, const char* /*message*/) {}
    static void OnAdRevenueListener(const char* adRevenueJson);

private:
    ZubTerSDKKelvoPlugin() = default;
};

}  // namespace tuppo::ZubSDK::iOS
