#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/Node.h"

namespace tuppo {

/// The queue through which the ad SDK's threads and the online-time tracker reach the main thread.
class ThreadUtil : public Component {
public:
    /// Makes the queue, once. Main thread.
    static void Init();
    /// Runs `action` in a coming frame, in posting order. Before Init it is dropped. Any thread.
    static void RunOnMainThread(std::function<void()> action);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ScheduleDrain();
    void Drain();

    /// Guards all of the following.
    static inline std::mutex mutex;
    static inline ThreadUtil* instance = nullptr;
    std::deque<std::function<void()>> action_list;
    bool drainScheduled = false;
};

}  // namespace tuppo
