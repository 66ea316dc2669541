/*
 * Runs bodies on threads of their own whose sleeps are measured against Clock. One registry keeps
 * each worker's state until Join takes it out, and its mutex guards the flags and due times. On
 * the real clock a worker wakes by itself when its time is up; on the virtual clock it waits until
 * RunDue gives it a turn, and hands the turn back by sleeping again or by ending. The mutex is
 * free while a body runs.
 */
#include "engine/base/Worker.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace tuppo {

struct WorkerState {
    std::thread thread;
    std::condition_variable wake;
    /// Sleeps count from the last wake-up time, not from now, so that a series of them does not drift.
    std::chrono::nanoseconds due = Clock::Elapsed();
    bool hasTurn = false;
    bool stopping = false;
    bool finished = false;
};

namespace {

using Lock = std::unique_lock<std::mutex>;

struct Registry {
    std::mutex mutex;
    std::condition_variable turnEnded;
    std::vector<std::shared_ptr<WorkerState>> workers;
};

// Never destroyed: singletons that hold a Worker may outlive any other static.
Registry& registry = *new Registry;

bool WaitUntilDue(WorkerState& state, Lock& lock) {
    if (Clock::IsVirtual()) {
        state.wake.wait(lock, [&] { return state.hasTurn || state.stopping; });
    } else {
        state.wake.wait_for(lock, state.due - Clock::Elapsed(), [&] { return state.stopping; });
    }
    return !state.stopping;
}

void Run(WorkerState& state, Worker::Body body) {
    Lock lock(registry.mutex);
    const bool wanted = WaitUntilDue(state, lock);
    lock.unlock();
    Worker::Context context(state);
    if (wanted) Guarded([&] { body(context); });
    // Destroys the captures without the lock and before the worker counts as finished, since their
    // destructors may run any code.
    body = nullptr;
    lock.lock();
    state.finished = true;
    state.hasTurn = false;
    registry.turnEnded.notify_all();
}

std::shared_ptr<WorkerState> Launch(Worker::Body body) {
    auto state = std::make_shared<WorkerState>();
    // The new thread stops at this lock in Run until its state is stored and registered.
    const Lock lock(registry.mutex);
    state->thread = std::thread(Run, std::ref(*state), std::move(body));
    registry.workers.push_back(state);
    return state;
}

void Join(std::shared_ptr<WorkerState> state) {
    Lock lock(registry.mutex);
    state->stopping = true;
    state->wake.notify_one();
    // Moved out under the lock, the thread is joined by one caller; another with the same state
    // finds it not joinable. The lock must be released before the join, because Run needs it to
    // finish.
    std::thread thread = std::move(state->thread);
    std::erase(registry.workers, state);
    lock.unlock();
    if (thread.joinable()) thread.join();
}

template <class Predicate>
std::shared_ptr<WorkerState> Earliest(Predicate matches) {
    const Lock lock(registry.mutex);
    std::shared_ptr<WorkerState> earliest;
    for (const auto& state : registry.workers) {
        // On a tie the worker registered first wins, which keeps the order repeatable.
        if (matches(*state) && (!earliest || state->due < earliest->due)) earliest = state;
    }
    return earliest;
}

}  // namespace

bool Worker::Context::Sleep(std::chrono::milliseconds duration) {
    Lock lock(registry.mutex);
    state.due += duration;
    state.hasTurn = false;
    registry.turnEnded.notify_all();
    return WaitUntilDue(state, lock);
}

void Worker::Start(Body body) {
    Stop();
    state = Launch(std::move(body));
}

void Worker::Stop() {
    if (state) Join(std::move(state));
}

void Worker::Detached(Body body) {
    Launch(std::move(body));
}

void Worker::RunDue() {
    const auto isDue = [](const WorkerState& state) {
        return Clock::IsVirtual() && !state.finished && state.due <= Clock::Elapsed();
    };
    // A worker due at 0 that sleeps 10 ms at a time gets four turns when the clock stands at 35
    // ms, for 0, 10, 20 and 30, and is left due at 40.
    while (const auto next = Earliest(isDue)) {
        Lock lock(registry.mutex);
        next->hasTurn = true;
        next->wake.notify_one();
        registry.turnEnded.wait(lock, [&] { return !next->hasTurn || next->finished; });
    }
    while (const auto done = Earliest([](const WorkerState& state) { return state.finished; })) Join(done);
}

void Worker::StopAll() {
    while (const auto next = Earliest([](const WorkerState&) { return true; })) Join(next);
}

}  // namespace tuppo
