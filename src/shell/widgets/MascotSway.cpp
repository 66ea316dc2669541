#include "shell/widgets/MascotSway.h"

#include "engine/base/Clock.h"
#include "engine/tween/Ease.h"

namespace tuppo {
namespace {

constexpr double kTiltSeconds = 0.3;

/// Swing number `swing` of a value that starts at 0 and goes to `extent`, then to its opposite, and so on.
float Swing(float extent, std::int64_t swing, double progress) {
    const float to = swing % 2 == 0 ? extent : -extent;
    const float from = swing == 0 ? 0 : -to;
    return std::lerp(from, to, Evaluate(Ease::OutQuad, static_cast<float>(std::min(progress, 1.0))));
}

}  // namespace

void MascotSway::Start(Node* view, float deltaScale, float rotateValue, float duration) {
    if (!view) return;
    auto& sway = view->GetOrAdd<MascotSway>();
    sway.startTime = Clock::FrameTime();
    sway.deltaScale = deltaScale;
    sway.rotateValue = rotateValue;
    sway.duration = duration;
    sway.SetUpdating(true);
}

void MascotSway::Update(float) {
    const double swings = (Clock::FrameTime() - startTime) / duration;
    const auto swing = static_cast<std::int64_t>(swings);
    GetNode().SetScale({1, 1 + Swing(deltaScale, swing, std::fmod(swings, 1))});
    GetNode().SetRotation(Swing(rotateValue, swing / 2, std::fmod(swings, 2) * duration / kTiltSeconds));
}

}  // namespace tuppo
