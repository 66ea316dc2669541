/*
 * Creates the Android bridge for one native ad and relays four of its events under the same names,
 * without a log line of its own for them.
 */
#include "adsdk/ZubNativeAd.h"

#include "adsdk/bridge/android/NativeAd.h"

namespace tuppo::ZubSDK {

ZubNativeAd::ZubNativeAd(const std::string& adUnitID, int tmpType, int x, int y, int width)
    : client(std::make_shared<Android::NativeAd>(adUnitID, tmpType, x, y, width)) {
    // Joined during construction, so the relays are in place before LoadNativeAd can be called.
    relay.Forward(client->OnTemplateImpression, OnTemplateImpression);
    relay.Forward(client->OnTemplateClick, OnTemplateClick);
    relay.Forward(client->OnTemplateError, OnTemplateError);
    relay.Forward(client->OnRequestFinish, OnRequestFinish);
}

}  // namespace tuppo::ZubSDK
