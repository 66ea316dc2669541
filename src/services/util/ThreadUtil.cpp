/*
 * Carries actions from any thread to the main thread. RunOnMainThread queues an action under the
 * mutex and posts a Drain unless one is pending; Drain then takes actions from the front until
 * none is left. `drainScheduled` links the two, and stays set when Drain posts itself again after
 * a failure.
 */
#include "services/util/ThreadUtil.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Scenes.h"

namespace tuppo {

void ThreadUtil::Init() {
    if (!instance) Scenes::Overlay().AddChild("ThreadUtil").Add<ThreadUtil>();
}

void ThreadUtil::OnCreate() {
    const std::scoped_lock lock(mutex);
    instance = this;
}

void ThreadUtil::OnDestroy() {
    const std::scoped_lock lock(mutex);
    instance = nullptr;
}

void ThreadUtil::RunOnMainThread(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    if (!instance) return;
    instance->action_list.push_back(std::move(action));
    // Ten actions queued before the drain runs cause a single post.
    if (!std::exchange(instance->drainScheduled, true)) instance->ScheduleDrain();
}

void ThreadUtil::ScheduleDrain() {
    MainThread::Post(*this, [this] { Drain(); });
}

void ThreadUtil::Drain() {
    for (;;) {
        std::unique_lock lock(mutex);
        if (action_list.empty()) {
            // Cleared under the same lock as the test for an empty queue. Otherwise an action
            // added in between would find the flag set, post nothing and be left waiting.
            drainScheduled = false;
            return;
        }
        const std::function<void()> action = std::move(action_list.front());
        action_list.pop_front();
        // The action runs unlocked, because it may call RunOnMainThread itself, and locking a
        // std::mutex twice on one thread can deadlock.
        lock.unlock();
        // After a failure the rest waits for the next frame.
        if (action && !Guarded(action)) return ScheduleDrain();
    }
}

}  // namespace tuppo
