#pragma once

#include <memory>
#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK {

/// The one facade of audio ads. Its operations and events are on the main thread.
class ZubAudioAd {
public:
    static inline Subject<> OnFetchSuccess;
    static inline FailureEvent OnFetchFailed;
    static inline Subject<> OnImpression;
    static inline Subject<> OnClick;
    static inline FailureEvent OnError;
    static inline Subject<> OnReward;
    static inline Subject<> OnClose;

    static ZubAudioAd& GetInstance();
    /// An audio ad is playing.
    static bool isShowing() { return playing; }

    void StartFetch(const std::string& placementId);
    /// Does nothing when the placement is not ready.
    void Show(const std::string& placementId);
    bool IsAvailable(const std::string& placementId);
    void Pause(const std::string& placementId);
    void Resume(const std::string& placementId);
    /// Configures the provider of the audio stream.
    void SetTritonConfig(const std::string& host, const std::string& stationId,
                         const IAudioAd::ExtraConfig& extraConfig);

private:
    ZubAudioAd();

    static inline bool playing = false;
    const std::unique_ptr<IAudioAd> client;
};

}  // namespace tuppo::ZubSDK
