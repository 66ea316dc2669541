#pragma once

#include <memory>
#include <string>

#include "adsdk/Clients.h"
#include "adsdk/EventRelay.h"

namespace tuppo::ZubSDK {

/// The facade of one native ad, which the SDK draws from a template. Main thread.
class ZubNativeAd : public NativeEvents {
public:
    /// `tmpType` is a ZubTeraTemplate.
    ZubNativeAd(const std::string& adUnitID, int tmpType, int x, int y, int width);

    void LoadNativeAd() { client->LoadNativeAd(); }
    /// Does nothing unless the last request succeeded.
    void ShowNativeAd() { client->ShowNativeAd(); }
    void HideNativeAd() { client->HideNativeAd(); }

private:
    const std::shared_ptr<IZubNative> client;
    const EventRelay relay;
};

}  // namespace tuppo::ZubSDK
