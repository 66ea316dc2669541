/*
 * Plays three mascot pictures in place of a video, passing each as a frame to the render target.
 * Prepare and Play both call Stop first, so the player has one activity at a time in its playback
 * scope.
 */
#include "standins/adsdk/FlipBookVideo.h"

#include "engine/base/Tasks.h"

namespace tuppo::standins {

namespace {

constexpr double kPrepareSeconds = 0.1;
constexpr double kPageSeconds = 0.5;
constexpr const char* kPages[] = {"Textures/Mascot/wave", "Textures/Mascot/think", "Textures/Mascot/cheer"};

class FlipBookPlayer : public VideoPlayer {
public:
    void SetTarget(std::shared_ptr<RenderTarget> value) override { target = std::move(value); }

    void Prepare(const std::string&) override {
        Stop();
        // A Stop or Play within this 0.1 seconds cancels the wait, and onPrepared is then not
        // raised.
        Timer::After(playback, kPrepareSeconds, [this] { onPrepared.Raise(); });
    }

    void Play(bool looping) override {
        Stop();
        Tasks::Start(playback, TurnPages(looping));
    }

    void Stop() override { playback.Renew(); }

private:
    Task TurnPages(bool looping) {
        // One pass lasts 3 × 0.5 = 1.5 seconds. Without looping it runs once and the last page
        // stays as the final frame.
        do {
            for (const char* page : kPages) {
                // The target is looked up for each page, so one set during playback gets the next
                // page; without a target the time still passes.
                if (target) target->onFrame.Raise(Sprite::Load(page));
                co_await Seconds(kPageSeconds);
            }
        } while (looping);
    }

    std::shared_ptr<RenderTarget> target;
    Scope playback;
};

}  // namespace

std::unique_ptr<VideoPlayer> FlipBookVideo::CreatePlayer() {
    return std::make_unique<FlipBookPlayer>();
}

}  // namespace tuppo::standins
