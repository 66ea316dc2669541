/*
 * Turns anchors, pivot and size delta into sizes and transforms, and runs layout. Setters that
 * affect size go through OnSizeChanged, which asks for a drawing and marks the layout dirty up to
 * the root; RebuildLayout later follows those marks down and calls OnLayout from the leaves up.
 * Stretched sizes and world transforms are not stored but worked out from the parents on each
 * call.
 */
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace tuppo {
namespace {

/// A layout that changes a size starts another pass; nested fitters settle in two or three.
constexpr int kMaxLayoutPasses = 6;
constexpr float kSizeTolerance = 1e-3F;

}  // namespace

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return;
    anchorMin = min;
    anchorMax = max;
    OnSizeChanged();
}

void Node::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value) OnSizeChanged();
}

void Node::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) != value) OnSizeChanged();
}

Vec2 Node::Size() const {
    return anchorMin == anchorMax ? sizeDelta : SizeIn(ParentSize());
}

void Node::SetSize(Vec2 value) {
    // Ignores rounding noise, which would otherwise mark the layout dirty and cost another pass.
    if (glm::distance(value, Size()) > kSizeTolerance)
        SetSizeDelta(value - (anchorMax - anchorMin) * ParentSize());
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
    // Anchors at 0.25 and 0.75 with a pivot of 1, in a parent from -200 to 200, give -200 + 400 *
    // 0.75 = 100.
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 Node::LocalPosition() const {
    return position + (parent ? AnchorPointIn(parent->LocalRect()) : Vec2());
}

void Node::SetLocalPosition(Vec2 value) {
    SetPosition(value - (parent ? AnchorPointIn(parent->LocalRect()) : Vec2()));
}

Vec2 Node::WorldPosition() const {
    return parent ? parent->WorldTransform().Apply(LocalPosition()) : position;
}

void Node::SetWorldPosition(Vec2 value) {
    // A parent scaled to 0 has no inverse, and the position then stays as it was.
    if (const auto toParent = parent ? parent->WorldTransform().Inverse() : Affine()) {
        SetLocalPosition(toParent->Apply(value));
    }
}

Affine Node::TransformIn(const Rect& parentRect) const {
    Affine transform{{scale.x, 0}, {0, scale.y}, AnchorPointIn(parentRect) + position + shakeOffset};
    if (flip != 0) transform.xAxis *= std::cos(glm::radians(flip));
    if (rotation != 0) {
        const Vec2 turn(std::cos(glm::radians(rotation)), std::sin(glm::radians(rotation)));
        transform.xAxis = turn * transform.xAxis.x;
        transform.yAxis = Vec2(-turn.y, turn.x) * scale.y;
    }
    if (pressScale == 1) return transform;
    const Vec2 center = RectOfSize(SizeIn(parentRect.Size())).Center();
    // Scales about the centre, wherever the pivot is: with a centre of 50 and a press scale of
    // 0.9, 50 maps to 45 + 5 = 50.
    return transform * Affine{{pressScale, 0}, {0, pressScale}, center * (1 - pressScale)};
}

Affine Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * TransformIn(parent->LocalRect()) : TransformIn({});
}

void Node::OnSizeChanged() {
    MarkChanged();
    MarkLayoutDirty();
    for (const auto& child : children) {
        if (child->anchorMin != child->anchorMax) child->OnSizeChanged();
    }
}

void Node::MarkLayoutDirty() {
    for (Node* each = this; each; each = each->parent) each->layoutDirty = true;
}

void Node::RebuildLayout() {
    for (int pass = 0; pass < kMaxLayoutPasses && layoutDirty; ++pass) LayOut();
}

void Node::LayOut() {
    // Cleared first, so that a change made by an OnLayout sets it again and RebuildLayout can run
    // another pass.
    layoutDirty = false;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->active && children[i]->layoutDirty) children[i]->LayOut();
    }
    // By index, since OnLayout may add a component.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.enabled && component.created) Guarded([&] { component.OnLayout(); });
    }
}

}  // namespace tuppo
