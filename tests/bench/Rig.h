#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "drive/Screen.h"
#include "engine/render/GlDevice.h"
#include "engine/window/Window.h"

namespace tuppo {

/// What all benchmarks share: one offscreen window of 720 × 1280, on the virtual clock.
class Rig {
public:
    static Rig& Get();

    /// Times whole frames of what is on the stage, painted and waited for. `beforeFrame` keeps things
    /// moving. Reports `vsBareGl`, the ratio to the bare loop measured in turns with it, `engineMs`, the
    /// engine's own update, layout and batching, `worstMs`, the slowest frame, and `drawCalls`.
    void MeasureFrames(benchmark::State& state, const std::function<void()>& beforeFrame = {});

    Screen screen{Screen::kDefaultSize};
    Window window{{.size = Screen::kDefaultSize, .offscreen = true}};
    GlDevice device;
};

/// The real time that a call takes, in milliseconds.
double Milliseconds(const std::function<void()>& call);

}  // namespace tuppo
