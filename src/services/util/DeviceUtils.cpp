/*
 * Finds an id for the device in up to three steps: the stored `advertiserId`, a blocking call
 * through the Java bridge, then the device's own id. RequestAdvertiserId fills the stored id from
 * a callback, and from then on GetAdvertiserId no longer reaches the bridge.
 */
#include "services/util/DeviceUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/Device.h"
#include "platform/JavaBridge.h"

namespace tuppo {

namespace {

constexpr const char* kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

std::string AskAdvertisingService() {
    try {
        JavaBridge& java = JavaBridge::Get();
        const auto info =
            java.CallStatic<JavaRef>(kAdvertisingIdClient, "getAdvertisingIdInfo", java.CurrentActivity());
        // No info object counts like a failure: the empty text sends GetAdvertiserId on to the
        // device's id.
        if (!info) return "";
        std::string id = info->Call<std::string>("getId");
        const bool limited = info->Call<bool>("isLimitAdTrackingEnabled");
        Log::Error("GetAdvertiserId id:{0},isLimit:{1}", id, BoolText(limited));
        return id;
    } catch (const JavaError& error) {
        Log::Warning("GetAdvertiserId failed: {}", error.what());
        return "";
    }
}

}  // namespace

std::string DeviceUtils::GetAdvertiserId() {
    if (!advertiserId.empty()) return advertiserId;
    const std::string id = AskAdvertisingService();
    return id.empty() ? Device::Get().UniqueId() : id;
}

void DeviceUtils::RequestAdvertiserId() {
    Device::Get().RequestAdvertisingId([](const std::string& id) {
        // An empty answer must not wipe out an id that is already kept.
        if (!id.empty()) advertiserId = id;
    });
}

}  // namespace tuppo
