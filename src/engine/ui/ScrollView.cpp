/*
 * Moves a content node along one axis by drag, fling and wheel. Every move goes through Scroll,
 * which clamps the position to the edges. During a drag OnDrag moves the content and Update only
 * measures the finger's speed; once the drag ends, Update moves the content at that speed, slowing
 * it until it is too slow or meets an edge. StopMovement ends both and switches Update off.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {
namespace {

/// A fling slows by the factor e this many times a second.
constexpr float kFriction = 3;
// Exponential slowing never reaches zero, so below this speed, in units per second, the fling
// ends.
constexpr float kSlowestFling = 15;
/// How quickly, per second, the fling speed follows the finger's.
constexpr float kVelocityTracking = 20;
constexpr float kWheelStep = 110;

}  // namespace

REGISTER_COMPONENT(ScrollView)

void ScrollView::Configure(const Attributes& attributes) {
    contentName = attributes.GetString("content", contentName);
    axis = attributes.GetChoice("direction", {"vertical", "horizontal"}) == 0 ? 1 : 0;
}

void ScrollView::OnCreate() {
    content = &Part(contentName);
    content->Parent()->SetClips(true);
    GetNode().SetTapTarget(true);
}

void ScrollView::OnDisable() {
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = 0;
    dragging = false;
    SetUpdating(false);
}

void ScrollView::OnLayout() {
    if (!content) return;
    const float length = content->Size()[axis];
    // A scroll of zero moves the content only if its new length has left it beyond an edge.
    if (std::exchange(contentLength, length) != length) Scroll(0);
}

bool ScrollView::Scroll(float distance) {
    const Rect viewport = content->Parent()->LocalRect();
    Vec2 position = content->LocalPosition();
    // In a viewport from 0 to 100, content 300 long with its origin at the top may stand from 100,
    // where its top edge meets the viewport's, to 300, where its bottom edge does.
    float lowest = viewport.max[axis] - endMargin - content->LocalRect().max[axis];
    float highest = viewport.min[axis] + endMargin - content->LocalRect().min[axis];
    if (lowest > highest) {
        // Content smaller than the viewport rests where its pivot says: at the top, or at the left.
        lowest = highest = std::lerp(highest, lowest, content->Pivot()[axis]);
    }
    const float wanted = position[axis] + distance;
    position[axis] = std::clamp(wanted, lowest, highest);
    content->SetLocalPosition(position);
    onScrolled.Raise();
    // The clamp returns a value within the range unchanged, so this exact comparison holds unless
    // an edge stepped in.
    return position[axis] == wanted;
}

void ScrollView::OnBeginDrag(const DragEvent&) {
    dragging = true;
    velocity = draggedThisFrame = 0;
    SetUpdating(true);
}

void ScrollView::OnDrag(const DragEvent& event) {
    const auto toViewport = content->Parent()->WorldTransform().Inverse();
    if (!toViewport) return;
    // Apply treats the movement as a point, so the transform's origin is taken off to leave only
    // its rotation and scale.
    const float distance = (toViewport->Apply(event.delta) - toViewport->origin)[axis];
    draggedThisFrame += distance;
    Scroll(distance);
}

void ScrollView::OnEndDrag(const DragEvent&) {
    // Updating stays on, so that Update can carry on with the speed measured so far.
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    Scroll(notches * kWheelStep * (axis == 0 ? 1.F : -1.F));
}

void ScrollView::Update(float deltaTime) {
    if (dragging) {
        // The sum starts again each frame, so a finger held still measures as zero and the speed
        // dies away before release. At 60 frames a second the speed covers a third of the
        // difference per frame; the cap keeps a long frame from overshooting.
        const float fingerSpeed = std::exchange(draggedThisFrame, 0.F) / deltaTime;
        velocity = std::lerp(velocity, fingerSpeed, std::min(1.F, kVelocityTracking * deltaTime));
        return;
    }
    // The exponential makes the slowing independent of the frame rate: about 5% of the speed is
    // left after a second.
    velocity *= std::exp(-kFriction * deltaTime);
    if (std::abs(velocity) < kSlowestFling || !Scroll(velocity * deltaTime)) StopMovement();
}

}  // namespace tuppo
