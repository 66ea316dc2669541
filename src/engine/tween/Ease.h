#pragma once

#include <optional>
#include <string_view>

namespace tuppo {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic
};

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1 but may overshoot between.
float Evaluate(Ease ease, float progress);

/// By the enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tuppo
