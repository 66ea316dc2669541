/*
 * Turns linear progress into eased progress by looking up one function from the maths library in a
 * table that has a row for each enumerator. An enumerator's number is its row and a row's index is
 * its enumerator, so both lookups depend on the two lists keeping the same order.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace tuppo {
namespace {

struct Curve {
    std::string_view name;
    float (*function)(const float&);
};

// In the order of the enumerators.
constexpr std::array<Curve, 10> kCurves = {{
    {"Linear", glm::linearInterpolation<float>},
    {"InQuad", glm::quadraticEaseIn<float>},
    {"OutQuad", glm::quadraticEaseOut<float>},
    {"InOutQuad", glm::quadraticEaseInOut<float>},
    {"InOutSine", glm::sineEaseInOut<float>},
    {"InBack", glm::backEaseIn<float>},
    {"OutBack", glm::backEaseOut<float>},
    {"InOutBack", glm::backEaseInOut<float>},
    {"OutBounce", glm::bounceEaseOut<float>},
    {"OutElastic", glm::elasticEaseOut<float>},
}};

}  // namespace

// The ends are answered without the curve, so a finished run gets exactly 1 and out-of-range
// progress does not reach the library function.
float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    // OutQuad is number 2, the third row: progress 0.5 gives 0.75.
    return kCurves.at(static_cast<std::size_t>(ease)).function(progress);
}

// Names match by exact spelling and case; an unknown one gives nothing.
std::optional<Ease> ParseEase(std::string_view name) {
    const auto* found = std::ranges::find(kCurves, name, &Curve::name);
    if (found == kCurves.end()) return std::nullopt;
    return static_cast<Ease>(found - kCurves.begin());
}

}  // namespace tuppo
