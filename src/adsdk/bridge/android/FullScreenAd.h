#pragma once

#include <memory>
#include <string>

#include "adsdk/bridge/android/ZubTerSDKKelvoPlugin.h"

namespace tuppo::ZubSDK::Android {

/// What the bridges of the three full-screen formats share: a Java handler for the format, and a listener
/// slot on the Java side that belongs to whichever bridge called last.
template <class Bridge>
class FullScreenAd : public std::enable_shared_from_this<Bridge> {
protected:
    using SetContext = void (ZubTerSDKKelvoPlugin::*)(std::weak_ptr<Bridge>);

    /// `handler` is null when the Java SDK is unavailable.
    FullScreenAd(JavaRef handler, SetContext setContext)
        : handler(std::move(handler)), setContext(setContext) {}

    /// Takes the listener slot and calls the handler. Without a handler it does neither and answers false.
    template <class Result = void>
    Result CallHandler(const char* method, const std::string& placementId) {
        if (!handler) return Result();
        (ZubTerSDKKelvoPlugin::GetInstance().*setContext)(this->weak_from_this());
        return handler->Call<Result>(method, placementId);
    }

    JavaRef handler;

private:
    const SetContext setContext;
};

}  // namespace tuppo::ZubSDK::Android
