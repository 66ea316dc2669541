/*
 * Arranges the children of a node that are active and do not opt out of layout. OnLayout picks
 * them and hands them to ArrangeLine or ArrangeGrid. Both first work out how much room the items
 * need, then let PlaceContent resize the node if it fits its content, and only then position the
 * items in the rectangle that it returns. The y axis points up, so columns and grid rows count
 * down from the top of that rectangle.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(Layout)

void Layout::Configure(const Attributes& attributes) {
    // The index of the choice is cast straight to Kind, so the names must stand in the order of
    // its members.
    kind = static_cast<Kind>(attributes.GetChoice("layout", {"column", "row", "grid"}));
    spacing = attributes.GetVec2("spacing");
    padding = attributes.GetInsets("padding");
    alignment = attributes.GetAlignment("align", alignment);
    minSize = attributes.GetVec2("minSize");
    // ArrangeGrid divides by this, so it is at least 1.
    columns = std::max(1, attributes.GetInt("columns", columns));
    const int fit = attributes.GetChoice("fit", {"none", "width", "height", "both"});
    fitsWidth = fit == 1 || fit == 3;
    fitsHeight = fit >= 2;
}

void Layout::OnLayout() {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [](const Node* child) { return !child->IsActive() || child->IgnoresLayout(); });
    kind == Kind::Grid ? ArrangeGrid(items) : ArrangeLine(items, kind == Kind::Row ? 0 : 1);
}

Rect Layout::PlaceContent(Vec2 size) {
    Node& node = GetNode();
    const Vec2 low(padding.left, padding.bottom);
    const Vec2 high(padding.right, padding.top);
    // minSize bounds the whole node, padding included, and has no effect along an axis that does
    // not fit its content.
    const Vec2 wanted = glm::max(size + low + high, minSize);
    node.SetSize({fitsWidth ? wanted.x : node.Size().x, fitsHeight ? wanted.y : node.Size().y});
    // The space left over is shared out by the alignment. In a node 100 wide with 10 of padding on
    // each side, content 50 wide leaves 30, so an alignment of 0.5 puts it 10 + 15 = 25 from the
    // left edge.
    const Vec2 corner = node.LocalRect().min + low + (node.Size() - low - high - size) * alignment;
    return {corner, corner + size};
}

void Layout::KeepInsidePadding(Node& item, int axis) const {
    const float low = axis == 0 ? padding.left : padding.bottom;
    const float high = axis == 0 ? padding.right : padding.top;
    // Without padding on this axis the item keeps the size and position it was given.
    if (low == 0 && high == 0) return;
    Vec2 sizeDelta = item.SizeDelta();
    Vec2 position = item.Position();
    // On a stretched axis the size delta is what the item has beyond its anchors, so it shrinks by
    // both paddings. The position depends on the pivot: with paddings of 10 and 20 and a pivot of
    // 0.5 it is -5, the middle between 10 and -20.
    sizeDelta[axis] = -low - high;
    position[axis] = std::lerp(low, -high, item.Pivot()[axis]);
    item.SetSizeDelta(sizeDelta);
    item.SetPosition(position);
}

void Layout::ArrangeLine(const std::vector<Node*>& items, int axis) {
    const int across = 1 - axis;
    Vec2 size{};
    for (Node* item : items) {
        size[axis] += item->Size()[axis] + (item == items.front() ? 0 : spacing[axis]);
        // An item stretched across the line takes that size from the node, so it must not help to
        // decide the node's size.
        const bool followsParent = item->AnchorMin()[across] != item->AnchorMax()[across];
        if (followsParent) {
            KeepInsidePadding(*item, across);
        } else {
            size[across] = std::max(size[across], item->Size()[across]);
        }
    }
    const Rect content = PlaceContent(size);

    // Rows run to the right and columns downward.
    float offset = 0;
    for (Node* item : items) {
        // The rectangle is relative to the item's own origin, so taking its edge away below lines
        // up the edge, wherever the pivot is.
        const Rect rect = item->LocalRect();
        Vec2 position = item->LocalPosition();
        position[axis] =
            axis == 0 ? content.min.x + offset - rect.min.x : content.max.y - offset - rect.max.y;
        item->SetLocalPosition(position);
        offset += rect.Size()[axis] + spacing[axis];
    }
}

void Layout::ArrangeGrid(const std::vector<Node*>& items) {
    Vec2 cell{};
    for (const Node* item : items) cell = glm::max(cell, item->Size());
    const int count = static_cast<int>(items.size());
    // The row count is rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // Each cell counts with one spacing and the last is taken off again: 3 cells of 50 with 10
    // between them take 3 * 60 - 10 = 170. Without items the height would come out as minus one
    // spacing, hence the lower bound of zero.
    const Rect content = PlaceContent(glm::max(cells * (cell + spacing) - spacing, Vec2()));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % columns, i / columns) * (cell + spacing) + cell / 2.F;
        // Every cell has the size of the largest item, and a smaller item sits in the middle of
        // its cell.
        items[i]->SetLocalPosition(Vec2(content.min.x + offset.x, content.max.y - offset.y) -
                                   items[i]->LocalRect().Center());
    }
}

}  // namespace tuppo
