/*
 * Builds the waits and drives the coroutine behind a Task. A co_await stores either a Wait or a
 * child Task in the promise and suspends; Step reads what was stored to decide whether to return
 * to the caller or go on.
 */
#include "engine/base/Task.h"

#include <utility>

#include "engine/base/Clock.h"

namespace tuppo {

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(double seconds) {
    // Turned into a deadline when called: at frame time 10, Seconds(2) waits for 12.
    return {Wait::Kind::Time, Clock::FrameTime() + seconds};
}

std::suspend_always Task::promise_type::await_transform(const Wait& next) {
    wait = next;
    return {};
}

std::suspend_always Task::promise_type::await_transform(Task&& child) {
    awaited = std::make_unique<Task>(std::move(child));
    return {};
}

Task::Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

Task::~Task() {
    if (coroutine) coroutine.destroy();
}

std::optional<Wait> Task::Step() {
    promise_type& promise = coroutine.promise();
    while (!coroutine.done()) {
        if (promise.awaited) {
            // The innermost child is stepped first and its wait is passed up. Once it ends, the
            // parent resumes within the same call, without losing a frame.
            if (auto wait = promise.awaited->Step()) return wait;
            promise.awaited.reset();
        }
        coroutine.resume();
        // If a child was awaited instead, the loop goes round and starts it at once.
        if (!coroutine.done() && !promise.awaited) return std::move(promise.wait);
    }
    return std::nullopt;
}

}  // namespace tuppo
