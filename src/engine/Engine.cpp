#include "engine/Engine.h"

#include <algorithm>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"
#include "engine/base/Worker.h"
#include "engine/net/Http.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/window/Window.h"

namespace tuppo {
namespace {

/// A signal that lands on another thread does not end the loop's sleep, so it looks up now and then.
constexpr double kLongestSleep = 1;
/// Frames are paced a little faster than the target, so that a display's own pace decides where it has one.
constexpr double kPaceAllowance = 0.98;

double frameSeconds = 1.0 / 60;

double SecondsUntil(double frameTime) {
    return frameTime - std::chrono::duration<double>(Clock::Elapsed()).count();
}

}  // namespace

void Engine::SetTargetFrameRate(int framesPerSecond) {
    frameSeconds = 1.0 / framesPerSecond;
}

void Engine::Run(Window& window) {
    GlDevice device;
    Renderer renderer(device, Renderer::kSmoothFrames);
    for (bool isFirstFrame = true;; isFirstFrame = false) {
        BeginFrame();
        if (!window.HandleEvents()) return;
        FinishFrame();
        if (Canvas::IsDirty() && renderer.Draw()) window.Present();
        // Looking for a sound device can take a while, and the player should see something meanwhile.
        if (isFirstFrame && !Audio::Open()) Log::Warning("There is no sound device; the game runs silent.");

        std::this_thread::sleep_for(
            std::chrono::duration<double>(SecondsUntil(Clock::FrameTime() + frameSeconds * kPaceAllowance)));
        const std::optional<double> due = NextDue();
        window.WaitForEvents(due ? std::min(SecondsUntil(*due), kLongestSleep) : kLongestSleep);
    }
}

void Engine::BeginFrame() {
    Clock::BeginFrame();
}

void Engine::FinishFrame() {
    Worker::RunDue();
    Http::Dispatch();
    MainThread::Drain();
    Component::UpdateAll();
    Tween::UpdateAll();
    Tasks::Update();
    Scenes::RebuildLayout();
    Tasks::UpdateEndOfFrame();
    Scenes::RebuildLayout();
    Node::FreeDestroyed();
    Prefs::Save();
}

std::optional<double> Engine::NextDue() {
    if (Component::AnyNeedsFrames()) return Clock::FrameTime();
    const std::optional<double> task = Tasks::NextDue();
    const std::optional<double> tween = Tween::NextDue();
    return task && tween ? std::min(task, tween) : task ? task : tween;
}

void Engine::Shutdown() {
    onQuit.Raise();
    Scenes::Clear();
    Worker::StopAll();
    Http::Shutdown();
    Tasks::StopAll();
    Tween::Clear();
    Audio::Close();
    Prefs::Close();
}

}  // namespace tuppo
