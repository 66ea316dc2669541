#pragma once

#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK::Standalone {

/// Audio ads for a desktop without the mobile SDK: always ready, and answering at once.
class StandaloneAudioAd final : public IAudioAd {
public:
    void StartFetch(const std::string&) override { OnFetchSuccess.Raise(); }
    void Show(const std::string&) override { OnImpression.Raise(); }
    void Pause(const std::string&) override {}
    void Resume(const std::string&) override {}
    bool IsAvailable(const std::string&) override { return true; }
    void SetTritonConfig(const std::string&, const std::string&, const ExtraConfig&) override {}
};

}  // namespace tuppo::ZubSDK::Standalone
