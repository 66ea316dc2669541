/*
 * Passes audio ad requests to one Android client and turns the client's events into the facade's
 * static events. The constructor subscribes through the two Handle helpers, which log each event
 * and then run its step by way of OnMainThread. The steps for impression, error and close also
 * keep the playing flag that isShowing reports. The wiring is made by the first GetInstance call,
 * so the static events stay silent until then.
 */
#include "adsdk/ZubAudioAd.h"

#include <fmt/format.h>

#include "adsdk/OnMainThread.h"
#include "adsdk/ZubUtil.h"
#include "adsdk/bridge/android/AndroidAudioAd.h"

namespace tuppo::ZubSDK {

namespace {

/// After an error with this code the ad plays on.
constexpr int kPassingError = -1;

// Wraps the step once and reuses the wrapper for each event. Only the pointer to the line is
// captured, so the text must live as long as the subscription, which has no end; the callers pass
// literals.
void Handle(Subject<>& event, const char* line, SuccessCallback step) {
    event.Subscribe(Lifetime::Forever(), [line, post = OnMainThread(std::move(step))] {
        ZubUtil::Log(line);
        post();
    });
}

// The line is a pattern known only at run time, hence fmt::runtime. It must fit an int and a
// string: code 5 with message "x" makes the fetch line end in "code:5, msg:x".
void Handle(FailureEvent& event, const char* line, FailureCallback step) {
    event.Subscribe(Lifetime::Forever(),
                    [line, post = OnMainThread(std::move(step))](int code, const std::string& message) {
                        ZubUtil::LogError(fmt::format(fmt::runtime(line), code, message));
                        post(code, message);
                    });
}

}  // namespace

ZubAudioAd::ZubAudioAd() : client(std::make_unique<Android::AndroidAudioAd>()) {
    Handle(client->OnFetchSuccess, "AudioAd OnFetchSuccess.", [] { OnFetchSuccess.Raise(); });
    Handle(client->OnFetchFailed, "AudioAd OnFetchFailed. code:{0}, msg:{1}",
           [](int code, const std::string& message) { OnFetchFailed.Raise(code, message); });
    Handle(client->OnImpression, "AudioAd OnImpression.", [] {
        // Set before the event goes out, so a listener that asks isShowing() gets true. Show does
        // not set it, so the flag stays false between the request and the impression.
        playing = true;
        OnImpression.Raise();
    });
    Handle(client->OnClick, "AudioAd OnClick.", [] { OnClick.Raise(); });
    Handle(client->OnError, "AudioAd OnError. code:{0}, msg:{1}", [](int code, const std::string& message) {
        // An error with code 2006 clears the flag, while -1 leaves it as it was. Listeners get the
        // event in both cases, with the flag already settled.
        if (code != kPassingError) playing = false;
        OnError.Raise(code, message);
    });
    Handle(client->OnReward, "AudioAd OnReward", [] { OnReward.Raise(); });
    Handle(client->OnClose, "AudioAd Close", [] {
        playing = false;
        OnClose.Raise();
    });
}

ZubAudioAd& ZubAudioAd::GetInstance() {
    // Made on the first call and never deleted, so the subscriptions above cannot outlast the
    // client they belong to.
    static auto& instance = *new ZubAudioAd;
    return instance;
}

void ZubAudioAd::StartFetch(const std::string& placementId) {
    ZubUtil::Log("audio ad start fetch " + placementId);
    client->StartFetch(placementId);
}

void ZubAudioAd::Show(const std::string& placementId) {
    // A refusal is only logged and raises no event here, so a caller that waits for OnError or
    // OnClose should ask IsAvailable first.
    if (!IsAvailable(placementId)) {
        ZubUtil::Log("audio ad could not show casue not available. " + placementId);
        return;
    }
    ZubUtil::Log("audio ad show " + placementId);
    client->Show(placementId);
}

bool ZubAudioAd::IsAvailable(const std::string& placementId) {
    return ZubUtil::LogAnswer(placementId + " audio ad isAvailable: ", client->IsAvailable(placementId));
}

void ZubAudioAd::Pause(const std::string& placementId) {
    ZubUtil::Log("audio ad pause " + placementId);
    client->Pause(placementId);
}

void ZubAudioAd::Resume(const std::string& placementId) {
    ZubUtil::Log("audio ad resume " + placementId);
    client->Resume(placementId);
}

void ZubAudioAd::SetTritonConfig(const std::string& host, const std::string& stationId,
                                 const IAudioAd::ExtraConfig& extraConfig) {
    ZubUtil::Log("AudioAds SetTritionConfig. host:" + host + ", stationId:" + stationId);
    client->SetTritonConfig(host, stationId, extraConfig);
}

}  // namespace tuppo::ZubSDK
