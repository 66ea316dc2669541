#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Lifetime.h"
#include "engine/base/Task.h"

namespace tuppo {

struct RunningTask;

/// Refers to a started task or timer. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningTask> task;
};

/// Steps the running tasks once a frame. Main thread.
class Tasks {
public:
    /// Runs `task` to its first wait at once, and from then on until it ends or `owner` does.
    static TaskHandle Start(Lifetime owner, Task task);

    /// For the frame loop: resumes the tasks whose wait is over.
    static void Update();
    static void UpdateEndOfFrame();
    /// The frame time at which a task next needs a frame; nothing when none does.
    static std::optional<double> NextDue();
    static int Count();
    static void StopAll();
};

/// Callbacks after a stretch of frame time. Main thread.
class Timer {
public:
    static TaskHandle After(Lifetime owner, double seconds, std::function<void()> callback);
    /// First called after one interval.
    static TaskHandle Every(Lifetime owner, double seconds, std::function<void()> callback);
};

}  // namespace tuppo
