/*
 * Starts the SDK and passes its global switches to the Android plugin. Each Init logs the version
 * and sets up the main-thread queue, then hands over credentials that are either given or loaded
 * from ZubConfig. The `started` flag is set at once by the overloads without callbacks, and on
 * success by the one with them. Consent and start callbacks are wrapped for the main thread, while
 * the revenue and cache-wait callbacks are passed on as they come.
 */
#include "adsdk/ZubTerSDKKelvoPluginClient.h"

#include <fmt/format.h>

#include "adsdk/OnMainThread.h"
#include "adsdk/Version.h"
#include "adsdk/ZubUtil.h"
#include "adsdk/bridge/android/ZubTerSDKKelvoPlugin.h"
#include "engine/base/Strings.h"

namespace tuppo::ZubSDK {

namespace {

// The queue comes first, because it drops whatever the SDK posts before it exists.
void PrepareStart() {
    Log::Debug("ZubTeraKelvoPlugin Version :{}", Version::VERSION);
    ThreadUtil::Init();
}

}  // namespace

ZubTerSDKKelvoPluginClient::ZubTerSDKKelvoPluginClient()
    : client(Android::ZubTerSDKKelvoPlugin::GetInstance()) {}

ZubTerSDKKelvoPluginClient& ZubTerSDKKelvoPluginClient::GetZubTerSDKKelvoPluginClient() {
    // Created on first use and never deleted, so the reference stays valid until the process ends.
    static auto& instance = *new ZubTerSDKKelvoPluginClient;
    return instance;
}

void ZubTerSDKKelvoPluginClient::SetIDFADelay(int delaySec) {
    ZubUtil::Log("SetIDFADelay");
    client.SetIDFADelay(delaySec);
}

void ZubTerSDKKelvoPluginClient::SetTestMode() {
    ZubUtil::Log("SetTestMode");
    client.SetTestMode();
}

// Answered from the constant without asking the plugin, so it works before Init as well.
std::string ZubTerSDKKelvoPluginClient::GetVersion() const {
    return Version::VERSION;
}

void ZubTerSDKKelvoPluginClient::SetDebug(bool debug) {
    // Kept on this side as well as sent to the plugin.
    debugging = debug;
    client.SetDebug(debug);
}

void ZubTerSDKKelvoPluginClient::ShowDebugView() {
    client.ShowDebugView();
}

void ZubTerSDKKelvoPluginClient::SetMuted(bool muted) {
    client.SetMuted(muted);
    ZubUtil::Log(fmt::format("SetMuted: {0}", BoolText(muted)));
}

void ZubTerSDKKelvoPluginClient::Init(const std::string& apiToken, const std::string& appKey) {
    PrepareStart();
    client.Init(apiToken, appKey);
    // Set as soon as the plugin's Init returns, so here it means that the start was requested, not
    // that it succeeded.
    started = true;
}

void ZubTerSDKKelvoPluginClient::Init() {
    PrepareStart();
    // The config is read again on each call, so settings changed since the last Init are picked
    // up.
    client.Init(ZubConfig::Load());
    started = true;
}

void ZubTerSDKKelvoPluginClient::Init(SuccessCallback success, FailureCallback failed) {
    PrepareStart();
    // The flag is set before the caller's callback, which can therefore rely on it. An empty
    // `success` is allowed and still sets the flag; a failed start leaves it unchanged.
    const auto finishStart = [this, success = std::move(success)] {
        started = true;
        if (success) success();
    };
    client.Init(ZubConfig::Load(), OnMainThread(finishStart), OnMainThread(std::move(failed)));
}

// No change of thread is made here, unlike for the callbacks of Init and ShowConsentFlow, so a
// listener should not count on this method for the main thread.
void ZubTerSDKKelvoPluginClient::RegisterAdRevenueListener(RevenueCallback revenueCallback) {
    Log::Debug("ZubTeraKelvoPlugin RegisterAdRevenueListener");
    client.RegisterAdRevenueListener(std::move(revenueCallback));
}

void ZubTerSDKKelvoPluginClient::SetEnablePrivacy(bool enable) {
    client.SetEnablePrivacy(enable);
}

void ZubTerSDKKelvoPluginClient::SetGDPRTest(bool isTest) {
    client.SetGDPRTest(isTest);
}

bool ZubTerSDKKelvoPluginClient::IsGDPRGeo() {
    return client.IsGDPRGeo();
}

void ZubTerSDKKelvoPluginClient::ShowConsentFlow(SuccessCallback success, FailureCallback failed) {
    client.ShowConsentFlow(OnMainThread(std::move(success)), OnMainThread(std::move(failed)));
}

// The callback is handed on without a change of thread here. The placement id identifies the wait,
// so give the same id to RemoveWaitAdCacheListener to end it.
void ZubTerSDKKelvoPluginClient::WaitAdCacheForSuccess(const std::string& placementID,
                                                       ZubWaitBack waitCallBack) {
    Android::ZubTerSDKKelvoPlugin::GetInstance().WaitAdCacheForSuccess(placementID, std::move(waitCallBack));
}

void ZubTerSDKKelvoPluginClient::RemoveWaitAdCacheListener(const std::string& placementID) {
    Android::ZubTerSDKKelvoPlugin::GetInstance().RemoveWaitAdCacheListener(placementID);
}

}  // namespace tuppo::ZubSDK
