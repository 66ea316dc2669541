#pragma once

#include <string>

#include "adsdk/Clients.h"
#include "platform/JavaObject.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of audio ads. A fetch or show reports, on a Java thread, to those who had
/// subscribed when it began.
class AndroidAudioAd final : public IAudioAd {
public:
    AndroidAudioAd();

    void StartFetch(const std::string& placementId) override;
    void Show(const std::string& placementId) override;
    void Pause(const std::string& placementId) override;
    void Resume(const std::string& placementId) override;
    bool IsAvailable(const std::string& placementId) override;
    void SetTritonConfig(const std::string& host, const std::string& stationId,
                         const ExtraConfig& extraData) override;

private:
    const JavaRef java_obj;
};

}  // namespace tuppo::ZubSDK::Android
