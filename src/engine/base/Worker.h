#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tuppo {

struct WorkerState;

/// A thread whose sleeps go through the game's clock.
///
/// On the virtual clock workers run one at a time between frames, each until it sleeps again, so a run
/// is the same every time. A worker must therefore wait for nothing but its own Sleep.
class Worker {
public:
    /// The worker's view of itself.
    class Context {
    public:
        explicit Context(WorkerState& state) : state(state) {}
        /// False when the worker was asked to stop, which ends the sleep at once: return then.
        [[nodiscard]] bool Sleep(std::chrono::milliseconds duration);

    private:
        WorkerState& state;
    };
    using Body = std::function<void(Context&)>;

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Stop(); }

    /// Stops the running body, if any, and starts `body` on a new thread.
    void Start(Body body);
    /// Wakes the worker and waits for it to end.
    void Stop();

    /// Starts a worker that nobody holds. It ends by itself or with StopAll. Any thread.
    static void Detached(Body body);

    /// For the frame loop: on the virtual clock, runs every worker that is due.
    static void RunDue();
    /// For the program's end: stops every worker and waits for them.
    static void StopAll();

private:
    std::shared_ptr<WorkerState> state;
};

}  // namespace tuppo
