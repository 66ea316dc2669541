/*
 * Keeps the started tasks in one list and steps those whose wait is over. Start runs a task to its
 * first wait, Update and UpdateEndOfFrame resume it later, and NextDue tells the frame loop how
 * long it may sleep. Handles and timers work on the same entries. The list has no lock, so all of
 * this belongs to one thread.
 */
#include "engine/base/Tasks.h"

#include <algorithm>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace tuppo {

struct RunningTask {
    Lifetime owner;
    Task task;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && owner.Alive(); }
};

namespace {

std::vector<std::shared_ptr<RunningTask>> running;

void Step(RunningTask& entry) {
    std::optional<Wait> wait;
    Guarded([&] { wait = entry.task.Step(); });
    // Empty when the routine has ended and also when it threw, so both end the entry.
    if (!wait) {
        entry.ended = true;
        return;
    }
    entry.wait = std::move(*wait);
    entry.waitingSinceFrame = Clock::FrameNumber();
}

/// An exception in the condition ends the task, as one in its body does.
bool ConditionHolds(RunningTask& entry) {
    bool holds = false;
    if (!Guarded([&] { holds = entry.wait.condition(); })) entry.ended = true;
    return holds;
}

bool IsWaitOver(RunningTask& entry) {
    switch (entry.wait.kind) {
        // Strictly later: a task that begins this wait in frame 5 is not resumed by another Update
        // in frame 5, only from frame 6 on.
        case Wait::Kind::NextFrame: return entry.waitingSinceFrame < Clock::FrameNumber();
        case Wait::Kind::Time: return entry.wait.frameTime <= Clock::FrameTime() + Clock::kTolerance;
        case Wait::Kind::Condition: return ConditionHolds(entry);
        // End-of-frame waits stay untouched here, since UpdateEndOfFrame picks them out by kind.
        default: return false;
    }
}

template <class Predicate>
void StepWhere(Predicate isReady) {
    // Steps start new tasks, which join the end of the list and have had their turn for this frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // A copy of the pointer, because a step that starts a task may make the vector reallocate.
        const std::shared_ptr<RunningTask> entry = running[i];
        if (entry->IsRunning() && isReady(*entry)) Step(*entry);
    }
    std::erase_if(running, [](const auto& entry) { return !entry->IsRunning(); });
}

Task RunOnce(double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

Task Repeat(double seconds, std::function<void()> callback) {
    // Counts from the due time, not from the call, so small delays do not add up. With an interval
    // of 1 and 5 due, a call at 5.3 sets 6 next; a call at 7.5 sets 7.5, and the missed calls are
    // not made up one by one.
    for (double due = Clock::FrameTime() + seconds;; due = std::max(due + seconds, Clock::FrameTime())) {
        co_await Seconds(due - Clock::FrameTime());
        // Guarded here so that an exception in one call does not end the repetition. RunOnce needs
        // no such guard, as it ends after its call anyway.
        Guarded(callback);
    }
}

}  // namespace

bool TaskHandle::IsRunning() const {
    const auto entry = task.lock();
    return entry && entry->IsRunning();
}

void TaskHandle::Stop() {
    // Only marks the entry, so a task may stop itself while it runs; its coroutine must not be
    // destroyed at that point. The next StepWhere removes it.
    if (const auto entry = task.lock()) entry->ended = true;
}

TaskHandle Tasks::Start(Lifetime owner, Task task) {
    const auto entry = std::make_shared<RunningTask>(std::move(owner), std::move(task));
    // With an owner that has already ended, the task is not run at all and the returned handle
    // reports that it is not running.
    if (entry->IsRunning()) {
        running.push_back(entry);
        Step(*entry);
    }
    return TaskHandle(entry);
}

void Tasks::Update() {
    StepWhere(IsWaitOver);
}

void Tasks::UpdateEndOfFrame() {
    StepWhere([](const RunningTask& entry) { return entry.wait.kind == Wait::Kind::EndOfFrame; });
}

std::optional<double> Tasks::NextDue() {
    std::optional<double> next;
    // By index, since a condition may start a task, as the first use of a singleton can.
    for (std::size_t i = 0; i < running.size(); ++i) {
        RunningTask& entry = *running[i];
        if (!entry.IsRunning()) continue;
        if (entry.wait.kind == Wait::Kind::Condition && !ConditionHolds(entry)) continue;
        // Waits for a frame, and conditions that hold, carry frame time 0 and so win over timers:
        // 0 and 12 give 0, which is due at once. A condition that does not hold was skipped above
        // and sets no time.
        next = std::min(next.value_or(entry.wait.frameTime), entry.wait.frameTime);
    }
    return next;
}

int Tasks::Count() {
    return static_cast<int>(
        std::ranges::count_if(running, [](const auto& entry) { return entry->IsRunning(); }));
}

void Tasks::StopAll() {
    running.clear();
}

TaskHandle Timer::After(Lifetime owner, double seconds, std::function<void()> callback) {
    return Tasks::Start(std::move(owner), RunOnce(seconds, std::move(callback)));
}

TaskHandle Timer::Every(Lifetime owner, double seconds, std::function<void()> callback) {
    return Tasks::Start(std::move(owner), Repeat(seconds, std::move(callback)));
}

}  // namespace tuppo
