/*
 * Plays an audio ad as timed silence: a show reports the impression and its revenue at once, then
 * a task counts steps and ends with onReward and onClose. The constructor binds the Java method
 * names to Fetch and Show. One playback and one paused flag serve all placements, so pause and
 * resume ignore the id.
 */
#include "standins/adsdk/AudioObject.h"

namespace tuppo::standins {

namespace {

constexpr const char* kAudioFormat = "Audio";
constexpr double kStepSeconds = 0.25;
constexpr int kSteps = 12;
/// The one code that tells the game that the ad which is playing goes on.
constexpr int kStillPlaying = -1;

}  // namespace

AudioObject::AudioObject(std::shared_ptr<AdNetwork> shared)
    : JavaProxy(PluginClass("ZubAudioAd")), network(std::move(shared)) {
    Define("startFetch", [this](const std::string& id, const JavaRef& proxy) {
        Fetch(id, {proxy, "ZubAudioStartListener"});
    });
    Define("show", [this](const std::string& id, const JavaRef& proxy) {
        Show(id, {proxy, "ZubAudioShowListener"});
    });
    Define("pause", [this](const std::string&) { paused = true; });
    Define("resume", [this](const std::string&) { paused = false; });
    Define("isAvailable", [this](const std::string& id) { return network->IsReady({kAudioFormat, id}); });
}

void AudioObject::Fetch(const std::string& placementId, const JavaListener& listener) {
    network->Load({kAudioFormat, placementId}, NotifyOutcome(listener, "startSuccess", "startFailed"));
}

void AudioObject::Show(const std::string& placementId, const JavaListener& listener) {
    const AdPlacement placement{kAudioFormat, placementId};
    if (playback.IsRunning()) return listener.Notify("onError", kStillPlaying, kAlreadyShowing.message);
    if (!network->IsReady(placement)) return listener.Notify("onError", kNotLoaded.code, kNotLoaded.message);
    listener.Notify("onImpression");
    network->ReportImpression(placement);
    // Clears a pause left over from before, which would hold this ad after its first step.
    paused = false;
    playback = Tasks::Start(*this, Play(listener));
}

// Takes the listener by value because the coroutine runs on after Show has returned.
Task AudioObject::Play(JavaListener listener) {
    // Twelve steps of 0.25 seconds make 3 seconds. The flag is read only between steps, so a pause
    // that is resumed within one step has no effect.
    for (int step = 0; step < kSteps; ++step) {
        co_await Seconds(kStepSeconds);
        if (paused) co_await Until([this] { return !paused; });
    }
    listener.Notify("onReward");
    listener.Notify("onClose");
}

}  // namespace tuppo::standins
