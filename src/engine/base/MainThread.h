#pragma once

#include <functional>

#include "engine/base/Lifetime.h"

namespace tuppo {

/// Hands work from any thread to the thread that runs the frames.
class MainThread {
public:
    /// Runs `action` in a coming frame, in posting order, unless `owner` has ended by then.
    static void Post(Lifetime owner, std::function<void()> action);
    /// Makes a sleeping frame loop run a frame.
    static void Wake();
    static bool IsCurrent();

    /// For the frame loop: runs what has been posted so far.
    static void Drain();
    /// For the frame loop: how Wake reaches it.
    static void SetWakeHandler(void (*handler)());
};

}  // namespace tuppo
