/*
 * Splits the drags made over a nested list between that list and the one around it. The node takes
 * the pointer itself; OnDrag decides anew for each event by the larger component of the movement,
 * and OnEndDrag undoes the enabling and disabling done on the way.
 */
#include "activities/views/ScrollRectConflictFix.h"

#include <cmath>

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(ScrollRectConflictFix)

void ScrollRectConflictFix::Configure(const Attributes& attributes) {
    isHorizontal = attributes.GetBool("isHorizontal");
}

void ScrollRectConflictFix::OnCreate() {
    thisScrollRect = GetNode().FindInChildren<ScrollView>();
    // The search starts at the parent, above this node, so it looks for the surrounding list and
    // not the inner one.
    anotherScrollRect = GetNode().Parent()->FindInParents<ScrollView>();
    // The inner list gives up the pointer so that drags arrive at this node instead.
    if (thisScrollRect) thisScrollRect->GetNode().SetTapTarget(false);
    GetNode().SetTapTarget(true);
}

void ScrollRectConflictFix::OnBeginDrag(const DragEvent& event) {
    if (anotherScrollRect) anotherScrollRect->OnBeginDrag(event);
}

void ScrollRectConflictFix::OnDrag(const DragEvent& event) {
    if (!anotherScrollRect) return;
    // A movement of (6, -4) is sideways and is passed on as (6, 0). A tie such as (5, 5) counts as
    // vertical and is passed on as (0, 5).
    const bool isSideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    ScrollView& target = isSideways ? *thisScrollRect : *anotherScrollRect;
    ScrollView& other = isSideways ? *anotherScrollRect : *thisScrollRect;
    target.SetEnabled(!isHorizontal);
    other.SetEnabled(isHorizontal);
    target.OnDrag({event.position, event.delta * (isSideways ? Vec2(1, 0) : Vec2(0, 1))});
}

void ScrollRectConflictFix::OnEndDrag(const DragEvent& event) {
    if (!anotherScrollRect) return;
    anotherScrollRect->OnEndDrag(event);
    // OnDrag leaves one of the two disabled, so both are enabled again whichever took the last
    // movement.
    anotherScrollRect->SetEnabled(true);
    thisScrollRect->SetEnabled(true);
}

void ScrollRectConflictFix::OnWheel(float notches) {
    if (anotherScrollRect) anotherScrollRect->OnWheel(notches);
}

}  // namespace tuppo
