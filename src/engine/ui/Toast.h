#pragma once

#include <string_view>

#include "engine/scene/Geometry.h"

namespace tuppo {

enum class ToastPosition {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// A short message above everything else, which takes no taps. A new one replaces the last.
class Toast {
public:
    /// `message` is shown literally.
    static void Show(std::string_view message, float seconds, Color background, ToastPosition position);
};

}  // namespace tuppo
