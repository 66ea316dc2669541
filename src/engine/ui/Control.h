#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// A move of the pressed pointer, on the canvas.
struct DragEvent {
    Vec2 position{};
    Vec2 delta{};
};

/// The base of a component that answers presses on its node or on tap targets below it.
class Control : public Component {
public:
    /// Whether it reacts now. One that does not still keeps the press from what lies behind.
    virtual bool IsActive() const { return IsRunning() && GetNode().IsInteractable(); }

    virtual void OnPress() {}
    /// Follows every press, also one that became a drag.
    virtual void OnRelease() {}
    /// Pressed and released on this control, with no drag between.
    virtual void OnClick() {}
};

/// The base of a component that answers drags and the wheel. All those on one node get each event.
class DragHandler : public Component {
public:
    virtual void OnBeginDrag(const DragEvent& event) = 0;
    virtual void OnDrag(const DragEvent& event) = 0;
    virtual void OnEndDrag(const DragEvent& event) = 0;
    /// Positive notches scroll towards the beginning.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace tuppo
