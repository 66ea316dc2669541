#pragma once

#include <chrono>
#include <cstdint>

namespace tuppo {

/// The one source of time: the real clock, or a virtual one that moves only with the frames.
class Clock {
public:
    static constexpr std::chrono::nanoseconds kVirtualFrame{16'666'667};
    /// Frame times this close count as equal, so that 0.3 s is 18 frames despite rounding.
    static constexpr double kTolerance = 1e-5;

    /// Switches to the virtual clock, standing at the given wall time. Call it before anything else runs.
    static void UseVirtual(std::int64_t unixMillis);
    static bool IsVirtual();
    /// Sets the virtual wall clock, as a user changing the date would. Frame time is not affected.
    static void SetVirtualNow(std::int64_t unixMillis);

    /// Wall time in Unix milliseconds. Any thread.
    static std::int64_t NowMillis();
    /// Steady time since the program began. Any thread.
    static std::chrono::nanoseconds Elapsed();

    /// Begins a frame: reads the real clock, or moves the virtual one on by one frame.
    static void BeginFrame();
    /// Seconds from the program's start to the start of this frame. Main thread.
    static double FrameTime();
    /// When this frame began by the steady clock, even on the virtual one: for work that a frame running
    /// late leaves to the next. Main thread.
    static std::chrono::steady_clock::time_point FrameBegan();
    static std::int64_t FrameNumber();
};

}  // namespace tuppo
