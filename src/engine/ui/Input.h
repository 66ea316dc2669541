#pragma once

#include "engine/base/Subject.h"
#include "engine/ui/Control.h"

namespace tuppo {

/// Routes the one pointer, mouse or finger, to the controls under it. Points are on the canvas.
class Input {
public:
    static void Press(Vec2 point);
    static void Move(Vec2 point);
    static void Release(Vec2 point);
    static void Wheel(Vec2 point, float notches);

    /// The control that a press here would go to, whether or not it reacts; else null.
    static Control* ControlAt(Vec2 point);
    static Vec2 PointerPosition();

    /// For every press and release, wherever it lands, before the controls hear of it.
    static inline Subject<> onPress;
    static inline Subject<> onRelease;
};

}  // namespace tuppo
