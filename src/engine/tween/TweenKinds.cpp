/*
 * Builds each kind of tween from a function that maps eased progress to a value on the node. The
 * start value is read when the tween is made, so later changes to the node do not shift it. These
 * functions hold a plain reference to the node, which is valid because an update checks the node's
 * handle before applying. Eased progress may leave the range 0 to 1.
 */
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace tuppo {
namespace {

/// Exact at both ends, so that a finished tween leaves precisely its target.
template <class T>
T Mix(const T& from, const T& to, float progress) {
    // At 1 this is from * 0 + to * 1, while from + (to - from) could round off the target.
    // Overshoot carries on in a line: from 0 to 10, progress 1.1 gives 11.
    return from * (1 - progress) + to * progress;
}

template <class T>
std::function<void(float)> Setting(Node& node, void (Node::*set)(T), T from, T to) {
    return [&node, set, from, to](float progress) { (node.*set)(Mix(from, to, progress)); };
}

/// The corners of a shake. A long one goes round them again and again.
std::vector<Vec2> ShakeDirections(float randomness) {
    // Each corner lies opposite the one before, give or take the randomness. With 0, a start at 30
    // degrees goes to 210 and back to 30; with 90, the next corner is anywhere in the opposite
    // half circle.
    constexpr int kCorners = 32;
    Random random;
    std::vector<Vec2> directions;
    float degrees = random.Range(0, 360);
    for (int i = 0; i < kCorners; ++i) {
        directions.emplace_back(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        degrees += 180 + random.Range(-randomness, randomness);
    }
    return directions;
}

}  // namespace

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    return Start(node, seconds, Setting(node, &Node::SetPosition, node.Position(), to));
}

Tween Tween::MoveLocal(Node& node, Vec2 to, float seconds) {
    return Start(node, seconds, Setting(node, &Node::SetLocalPosition, node.LocalPosition(), to));
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Start(node, seconds, Setting<Vec2>(node, &Node::SetScale, node.Scale(), to));
}

Tween Tween::SizeDelta(Node& node, Vec2 to, float seconds) {
    return Start(node, seconds, Setting(node, &Node::SetSizeDelta, node.SizeDelta(), to));
}

Tween Tween::Rotate(Node& node, float toDegrees, float seconds) {
    return Start(node, seconds, Setting(node, &Node::SetRotation, node.Rotation(), toDegrees));
}

Tween Tween::Flip(Node& node, float toDegrees, float seconds) {
    return Start(node, seconds, Setting(node, &Node::SetFlip, node.Flip(), toDegrees));
}

Tween Tween::Fade(Node& node, float toAlpha, float seconds) {
    return Start(node, seconds, Setting(node, &Node::SetAlpha, node.Alpha(), toAlpha));
}

Tween Tween::Value(Node& node, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(node, seconds,
                 [from, to, apply = std::move(apply)](float progress) { apply(Mix(from, to, progress)); });
}

// The current position becomes the first point, and distances[i] is the length of the way up to
// points[i]. For (0, 0), (30, 0), (30, 10) these are 0, 30 and 40; progress 0.9 travels 36, which
// is 0.6 of the second leg, at (30, 6).
Tween Tween::Path(Node& node, std::vector<Vec2> points, float seconds) {
    points.insert(points.begin(), node.Position());
    std::vector<float> distances = {0};
    for (std::size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));

    return Start(node, seconds, [&node, points, distances](float progress) {
        // Progress below 0 is held at the start, so the search below finds index 1 or later and
        // next - 1 is valid.
        const float travelled = std::max(progress, 0.F) * distances.back();
        // Takes the first point strictly further on. Repeated points are passed over, so the leg
        // divided by below has a length.
        const std::size_t next = std::ranges::upper_bound(distances, travelled) - distances.begin();
        // Reached at the end, on overshoot, and when the whole path has no length.
        if (next == points.size()) return node.SetPosition(points.back());
        const float share = (travelled - distances[next - 1]) / (distances[next] - distances[next - 1]);
        node.SetPosition(Mix(points[next - 1], points[next], share));
    });
}

Tween Tween::Shake(Node& node, float seconds, float strength, float vibrato, float randomness) {
    const auto apply = [=, &node, directions = ShakeDirections(randomness)](float progress) {
        const float jolts = progress * seconds * vibrato;
        const auto done = static_cast<std::size_t>(jolts);
        // The first jolt sets out from the node's resting place, as it has no corner behind it.
        const Vec2 from = done == 0 ? Vec2() : directions[(done - 1) % directions.size()];
        const Vec2 direction = Mix(from, directions[done % directions.size()], glm::fract(jolts));
        node.SetShakeOffset(direction * strength * (1 - progress));
    };
    // The linear ease keeps the jolts evenly spaced in time. OnEnd clears the offset when the
    // shake is killed midway.
    return Start(node, seconds, apply).SetEase(Ease::Linear).OnEnd([&node] { node.SetShakeOffset({}); });
}

}  // namespace tuppo
