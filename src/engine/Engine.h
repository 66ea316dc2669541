#pragma once

#include <optional>

#include "engine/base/Subject.h"

namespace tuppo {

class Window;

/// The frame, and the loop that runs frames in a window.
class Engine {
public:
    /// Runs the window's frames until the player quits. While nothing moves it neither draws nor spins,
    /// but sleeps until input, a timer, a reply or a post.
    static void Run(Window& window);
    static void SetTargetFrameRate(int framesPerSecond);

    /// A frame is BeginFrame, then the input, then FinishFrame. Neither draws.
    static void BeginFrame();
    static void FinishFrame();
    /// The frame time at which something next needs a frame; nothing while all is still.
    static std::optional<double> NextDue();

    /// Raises onQuit, stops every thread, destroys every node and saves the store.
    static void Shutdown();
    static inline Subject<> onQuit;
};

}  // namespace tuppo
