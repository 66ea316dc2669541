#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace tuppo {

/// What a task is waiting for. Made by the functions below it and passed to co_await.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Time, Condition };
    Kind kind = Kind::NextFrame;
    double frameTime = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(double seconds);
/// The condition is tested once a frame, but does not keep an idle loop awake: whatever makes it true
/// has to happen in a frame or wake the loop.
template <class Condition>
Wait Until(Condition condition) {
    // GCC 12 destroys the captures of a lambda twice when it is written inside a co_await.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture the task's locals by reference");
    return {Wait::Kind::Condition, 0, condition};
}

/// A frame-stepped routine, written as a coroutine that awaits Waits and other Tasks.
///
/// It does nothing until Tasks::Start, Node::StartTask or an awaiting task runs it. Its arguments must be
/// taken by value, and it must not be a lambda with captures: both would be gone after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Task> awaited;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(const Wait& next);
        std::suspend_always await_transform(Task&& child);
    };

    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) = delete;
    ~Task();

    /// Runs to the next wait and returns it; nothing when the routine has ended. An exception that leaves
    /// the routine, or one that it awaits, comes out here, and the task must not be stepped again.
    std::optional<Wait> Step();

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace tuppo
