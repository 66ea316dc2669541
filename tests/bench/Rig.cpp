/*
 * Times engine frames in turns with bare GL frames, so that a change in the machine's speed
 * touches both sides of the ratio. A device wrapper sums the painting time, which is subtracted
 * from the whole to leave the engine's own share.
 */
#include "bench/Rig.h"

#include <GLES3/gl3.h>

#include "bench/BareGlLoop.h"
#include "engine/render/Renderer.h"

namespace tuppo {
namespace {

constexpr int kWarmUpFrames = 5;

/// Keeps the time spent in the real device apart from the engine's own.
class TimedDevice : public GraphicsDevice {
public:
    explicit TimedDevice(GraphicsDevice& real) : real(real) {}

    TextureId CreateTexture(Pixels size) override { return real.CreateTexture(size); }
    void Upload(TextureId texture, Pixels topLeft, const Bitmap& bitmap) override {
        real.Upload(texture, topLeft, bitmap);
    }
    void DeleteTexture(TextureId texture) override { real.DeleteTexture(texture); }
    void Draw(Color backdrop, std::span<const Batch> batches) override {
        paintMs += Milliseconds([&] {
            real.Draw(backdrop, batches);
            // Waiting here makes the sum cover the drawing itself and not merely the issuing of
            // commands.
            glFinish();
        });
    }

    double paintMs = 0;

private:
    GraphicsDevice& real;
};

}  // namespace

double Milliseconds(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Rig& Rig::Get() {
    // The rig is never deleted, so its window and device are not torn down among the static
    // destructors.
    static Rig& rig = *new Rig;
    return rig;
}

void Rig::MeasureFrames(benchmark::State& state, const std::function<void()>& beforeFrame) {
    const BareGlLoop bare;
    TimedDevice timed(device);
    Renderer renderer(timed);
    double frameMs = 0;
    double bareMs = 0;
    double worstMs = 0;
    const auto runFrame = [&] {
        if (beforeFrame) beforeFrame();
        bareMs += Milliseconds([&] { bare.Frame(); });
        const double elapsed = Milliseconds([&] {
            screen.Frame();
            renderer.Draw();
        });
        frameMs += elapsed;
        worstMs = std::max(worstMs, elapsed);
        return elapsed;
    };

    for (int i = 0; i < kWarmUpFrames; ++i) runFrame();
    // Warm-up frames must not stay in the sums, because `engineMs` divides them by the measured
    // iterations alone.
    frameMs = bareMs = worstMs = timed.paintMs = 0;
    // The library takes seconds, so a frame of 16 ms is passed as 0.016.
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(runFrame() / 1000);
    state.counters["vsBareGl"] = frameMs / bareMs;
    state.counters["engineMs"] = (frameMs - timed.paintMs) / static_cast<double>(state.iterations());
    state.counters["worstMs"] = worstMs;
    state.counters["drawCalls"] = renderer.DrawCalls();
}

}  // namespace tuppo
