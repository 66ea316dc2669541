#pragma once

#include <string>

#include "engine/base/Subject.h"
#include "engine/ui/Control.h"

namespace tuppo {

/// Lets the player drag, fling and wheel a content node about in its parent, the viewport, along one axis.
///
/// Code may set the content's position itself; the view holds it to the edges only while it scrolls it
/// and when the content's size changes.
class ScrollView : public DragHandler {
public:
    Node& Content() const { return *content; }
    /// Stops a fling.
    void StopMovement();
    /// Brings content that code has moved too far back to the nearest edge.
    void HoldToEdges() { Scroll(0); }
    /// Lets each end of the content come this far into the viewport.
    void SetEndMargin(float value) { endMargin = value; }

    /// Raised when the view has placed the content.
    Subject<> onScrolled;

    void OnBeginDrag(const DragEvent& event) override;
    void OnDrag(const DragEvent& event) override;
    void OnEndDrag(const DragEvent& event) override;
    void OnWheel(float notches) override;
    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLayout() override;
    void Update(float deltaTime) override;
    /// Moves the content as far as its edges allow; false when one stopped it.
    bool Scroll(float distance);

    std::string contentName = "Content";
    Node* content = nullptr;
    /// 0 for x, 1 for y.
    int axis = 1;
    float endMargin = 0;
    float contentLength = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
};

}  // namespace tuppo
