/*
 * Passes audio ad calls to a Java object fetched once at construction. StartFetch and Show each
 * hand Java a new proxy that copies the subscribers of that moment, so subscribe before calling
 * them; Pause and Resume carry no listener.
 */
#include "adsdk/bridge/android/AndroidAudioAd.h"

#include "adsdk/bridge/android/CallbackProxies.h"
#include "adsdk/bridge/android/Utils.h"

namespace tuppo::ZubSDK::Android {

using Utils::CallIfPresent;

// java_obj is const, so a null from getInstance lasts for the bridge's whole life.
AndroidAudioAd::AndroidAudioAd()
    : java_obj(Utils::CallStaticIfPresent<JavaRef>(Utils::kAudioClass, "getInstance")) {}

void AndroidAudioAd::StartFetch(const std::string& placementId) {
    CallIfPresent(java_obj, "startFetch", placementId, std::make_shared<AudioFetchProxy>(*this));
}

void AndroidAudioAd::Show(const std::string& placementId) {
    CallIfPresent(java_obj, "show", placementId, std::make_shared<AudioShowProxy>(*this));
}

void AndroidAudioAd::Pause(const std::string& placementId) {
    CallIfPresent(java_obj, "pause", placementId);
}

void AndroidAudioAd::Resume(const std::string& placementId) {
    CallIfPresent(java_obj, "resume", placementId);
}

bool AndroidAudioAd::IsAvailable(const std::string& placementId) {
    return CallIfPresent<bool>(java_obj, "isAvailable", placementId);
}

void AndroidAudioAd::SetTritonConfig(const std::string& host, const std::string& stationId,
                                     const ExtraConfig& extraData) {
    // setConfig is static and needs no object; java_obj only serves as the test for the Java side.
    if (!java_obj) return;
    // Absent extra data is passed as nullopt, not as JSON text.
    const JavaString extra = extraData ? JavaString(WriteJson(*extraData)) : std::nullopt;
    Utils::CallStaticIfPresent(Utils::kAudioConfigClass, "setConfig", host, stationId, extra);
}

}  // namespace tuppo::ZubSDK::Android
