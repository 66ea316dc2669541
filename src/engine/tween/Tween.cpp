/*
 * Runs tweens over frame time. The list of shared states keeps each tween alive, while handles
 * hold weak references and change a state in place, doing nothing once it is gone. Once a frame
 * UpdateAll works out the progress from the time since the run began, applies the eased value and
 * finishes the runs that are due. Ending only marks a state; it leaves the list at the end of
 * UpdateAll, so callbacks may kill tweens during the pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace tuppo {

struct RunningTween {
    Handle<Node> node;
    double seconds = 0;
    std::function<void(float)> apply;
    Lifetime scope = Lifetime::Forever();
    /// When the current run began; a pause moves it on.
    double runStart = Clock::FrameTime();
    // Empty while the tween runs.
    std::optional<double> pausedAt;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    int runsDone = 0;
    LoopType loopType = LoopType::Restart;
    std::string id;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    // Unlike onComplete it also runs after a kill, as long as the node is there.
    std::function<void()> onEnd;
    bool ended = false;

    bool IsActive() const { return !ended && node && scope.Alive(); }
    bool IsPlaying() const { return !pausedAt && IsActive(); }

    // The flag is set before the callback, so ending twice, even from inside onEnd, runs it once.
    // It is skipped when the node is gone, since it works on that node.
    void End() {
        if (!std::exchange(ended, true) && onEnd && node) onEnd();
    }

    // A second pause keeps the first time, so that Resume makes up for the whole break.
    void Pause() { pausedAt = pausedAt.value_or(Clock::FrameTime()); }

    // The mirror comes before the ease, so the way back retraces the same curve. In the second
    // yoyo run runsDone is 1, and progress 0.25 shows the curve at 0.75.
    void Show(double progress) const {
        const bool backwards = loopType == LoopType::Yoyo && runsDone % 2 == 1;
        apply(Evaluate(ease, static_cast<float>(backwards ? 1 - progress : progress)));
    }

    // The end value is shown before runsDone rises, because that count sets the direction. The
    // next run starts where this one was due to end, not at the current frame, so late frames add
    // no drift.
    void FinishRun() {
        Show(1);
        runStart += seconds;
        // kForever is -1, which a count rising from 0 does not meet.
        const bool wasLast = ++runsDone == loops;
        if (onStepComplete) onStepComplete();
        // The step callback may have killed the tween, and then onComplete must not run.
        if (!wasLast || !IsActive()) return;
        End();
        if (onComplete) onComplete();
    }

    void Update() {
        while (IsPlaying() && Clock::FrameTime() + Clock::kTolerance >= runStart + seconds) FinishRun();
        // With runs of 0.5 s and a frame 1.2 s after the start, two runs finish first and the
        // third shows 0.2 / 0.5 = 0.4. The tolerance can finish a run slightly early, which puts
        // runStart ahead of the frame; nothing is shown then, as progress would be negative.
        if (IsPlaying() && Clock::FrameTime() > runStart) Show((Clock::FrameTime() - runStart) / seconds);
    }
};

namespace {

/// Keeps an endless loop of no length from holding up the frame.
constexpr double kShortestRun = 0.001;

// Shared pointers keep a state in place when a callback adds a tween and the vector reallocates.
std::vector<std::shared_ptr<RunningTween>> running;

}  // namespace

// Nothing is applied yet; the first value comes with an update. The minimum length also keeps the
// division by seconds valid.
Tween Tween::Start(Node& node, float seconds, std::function<void(float)> apply) {
    running.push_back(
        std::make_shared<RunningTween>(node, std::max<double>(seconds, kShortestRun), std::move(apply)));
    return Tween(running.back());
}

// Returns the handle even when the tween is gone, so a chain of setters can go on.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = tween.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](RunningTween& state) { state.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](RunningTween& state) { std::tie(state.loops, state.loopType) = std::pair(count, type); });
}

Tween Tween::SetId(std::string id) const {
    return With([&](RunningTween& state) { state.id = std::move(id); });
}

// Replaces the earlier scope. When it is over the tween turns inactive at once, and the next
// UpdateAll ends it.
Tween Tween::During(Lifetime scope) const {
    return With([&](RunningTween& state) { state.scope = std::move(scope); });
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    return With([&](RunningTween& state) { state.onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](RunningTween& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnEnd(std::function<void()> restore) const {
    return With([&](RunningTween& state) { state.onEnd = std::move(restore); });
}

bool Tween::IsActive() const {
    const auto state = tween.lock();
    return state && state->IsActive();
}

void Tween::Pause() const {
    With(std::mem_fn(&RunningTween::Pause));
}

// Moves the start on by the length of the break: a run begun at 10, paused at 10.2 and resumed at
// 13 now starts at 12.8, still 0.2 s in.
void Tween::Resume() const {
    With([](RunningTween& state) {
        if (state.pausedAt)
            state.runStart += Clock::FrameTime() - *std::exchange(state.pausedAt, std::nullopt);
    });
}

void Tween::Kill() const {
    With(std::mem_fn(&RunningTween::End));
}

// The condition holds a weak handle, so waiting does not prolong the tween, and an empty handle is
// finished at once.
Wait Tween::Finished() const {
    return {.kind = Wait::Kind::Condition, .condition = [handle = *this] { return !handle.IsActive(); }};
}

void Tween::KillAll(const Node& node) {
    for (const auto& state : running) {
        if (state->node.Get() == &node) state->End();
    }
}

// Tweens without an id hold an empty one, so an empty argument must match none of them.
void Tween::KillId(std::string_view id) {
    for (const auto& state : running) {
        if (!id.empty() && state->id == id) state->End();
    }
}

void Tween::UpdateAll() {
    // Callbacks start new tweens, which join the end of the list and begin with the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the state itself, not to its slot in the vector, which may move during the
        // update.
        RunningTween& state = *running[i];
        // A failed update ends the tween, so it does not fail again each frame.
        if (!Guarded([&] { state.Update(); }) || !state.IsActive()) state.End();
    }
    std::erase_if(running, [](const auto& state) { return state->ended; });
}

// A visible tween needs the current frame; a hidden one needs only its next run end, and an
// endless hidden one without a step callback needs none. Nothing is returned when no tween needs a
// frame.
std::optional<double> Tween::NextDue() {
    std::optional<double> next;
    for (const auto& state : running) {
        if (!state->IsPlaying()) continue;
        if (state->node->IsActive() && state->node->WasReachedByDrawing()) return Clock::FrameTime();
        if (state->loops == kForever && !state->onStepComplete) continue;
        const double runEnd = state->runStart + state->seconds;
        next = std::min(next.value_or(runEnd), runEnd);
    }
    return next;
}

int Tween::Count() {
    return static_cast<int>(
        std::ranges::count_if(running, [](const auto& state) { return state->IsActive(); }));
}

// Drops the states without running onEnd or any other callback.
void Tween::Clear() {
    running.clear();
}

}  // namespace tuppo
