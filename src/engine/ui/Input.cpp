/*
 * Turns pointer presses, moves and releases into control clicks and drags. Press remembers the
 * control and the drag target under the point, Move turns the press into a drag once it has gone
 * far enough, and Release ends the drag or clicks the control. Both are kept as handles across
 * events, since a node may go away between them.
 */
#include "engine/ui/Input.h"

#include "engine/scene/SceneWalk.h"
#include "engine/ui/InputField.h"

namespace tuppo {
namespace {

/// A finger never holds quite still, so a shorter move is still a tap.
constexpr float kDragThreshold = 16;

Vec2 pointer{};
Vec2 pressPoint{};
Handle<Control> pressed;
Handle<Node> dragTarget;
bool dragging = false;

Node* NodeAt(Vec2 point) {
    const std::vector<Node*> hits = SceneWalk::Raycast(point);
    return hits.empty() ? nullptr : hits.front();
}

// Only the nearest handler upwards counts: if its node is not interactable, no handler further up
// is tried. The node is returned because all its handlers get the event.
Node* DragTargetAt(Vec2 point) {
    const Node* hit = NodeAt(point);
    const DragHandler* handler = hit ? hit->FindInParents<DragHandler>() : nullptr;
    return handler && handler->GetNode().IsInteractable() ? &handler->GetNode() : nullptr;
}

// The size is read again on each pass, as a handler may change the components. The event's type
// comes from the method alone, which lets callers pass a braced list.
template <class Event>
void Send(const Node* target, void (DragHandler::*handle)(Event), std::type_identity_t<Event> event) {
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        auto* handler = dynamic_cast<DragHandler*>(target->Components()[i].get());
        if (handler && handler->IsRunning()) Guarded([&] { (handler->*handle)(event); });
    }
}

// Forgets the control before telling it, so a nested call does not release it twice. The handle
// goes back to the caller, who may still click it.
Handle<Control> LetGo() {
    Handle<Control> control = std::exchange(pressed, {});
    if (control) Guarded([&] { control->OnRelease(); });
    return control;
}

void EndDrag() {
    if (std::exchange(dragging, false)) Send(dragTarget.Get(), &DragHandler::OnEndDrag, {pointer});
    dragTarget = {};
}

}  // namespace

Control* Input::ControlAt(Vec2 point) {
    const Node* hit = NodeAt(point);
    return hit ? hit->FindInParents<Control>() : nullptr;
}

Vec2 Input::PointerPosition() {
    return pointer;
}

// A press that arrives without a release first ends the previous one. Listeners run before the
// targets are looked up, so the lookup sees their changes.
void Input::Press(Vec2 point) {
    LetGo();
    EndDrag();
    pointer = pressPoint = point;
    onPress.Raise();
    if (InputField* field = InputField::Focused(); field && field != ControlAt(point)) field->EndEdit();

    dragTarget = DragTargetAt(point);
    Control* control = ControlAt(point);
    // An inactive control is not remembered and so gets no click, but a drag can still start from
    // here.
    if (!control || !control->IsActive()) return;
    pressed = control;
    Guarded([control] { control->OnPress(); });
}

void Input::Move(Vec2 point) {
    Vec2 delta = point - std::exchange(pointer, point);
    // Without a drag target no drag begins, so the control stays pressed however far the pointer
    // goes.
    if (!dragTarget || delta == Vec2()) return;
    if (!dragging) {
        if (glm::distance(point, pressPoint) < kDragThreshold) return;
        dragging = true;
        // The first drag event makes up for the moves held back: after steps to 10 and then 20
        // from the press, it reports 20.
        delta = point - pressPoint;
        // The control is forgotten here, so a drag does not end in a click.
        LetGo();
        Send(dragTarget.Get(), &DragHandler::OnBeginDrag, {pressPoint});
    }
    Send(dragTarget.Get(), &DragHandler::OnDrag, {point, delta});
}

// The last stretch counts as a move first, and may itself start a drag and so rule out the click.
void Input::Release(Vec2 point) {
    Move(point);
    onRelease.Raise();
    EndDrag();
    const Handle<Control> control = LetGo();
    // A quick finger has often slid a little by the time it lifts.
    const Vec2 meant = glm::distance(point, pressPoint) < kDragThreshold ? pressPoint : point;
    // OnRelease or a listener may have removed, disabled or covered the control, so it is checked
    // again.
    if (control && control->IsActive() && ControlAt(meant) == control.Get())
        Guarded([&] { control->OnClick(); });
}

void Input::Wheel(Vec2 point, float notches) {
    Send(DragTargetAt(point), &DragHandler::OnWheel, notches);
}

}  // namespace tuppo
