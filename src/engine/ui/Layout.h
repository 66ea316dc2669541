#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tuppo {

/// Places the active children of its node in a column, a row or a grid, and can size the node to them.
///
/// A column sets only its children's height on the page and a row only their place across it; the other
/// direction stays with each child's own anchors, and a child stretched that way keeps inside the padding.
class Layout : public Component {
public:
    void Configure(const Attributes& attributes) override;

private:
    enum class Kind { Column, Row, Grid };

    void OnLayout() override;
    /// `axis` is 0 for x and 1 for y.
    void ArrangeLine(const std::vector<Node*>& items, int axis);
    void KeepInsidePadding(Node& item, int axis) const;
    void ArrangeGrid(const std::vector<Node*>& items);
    /// Sizes the node if it fits its content, and returns where in it the content lies.
    Rect PlaceContent(Vec2 size);

    Kind kind = Kind::Column;
    Vec2 spacing{};
    Insets padding;
    Vec2 alignment{0.5F};
    Vec2 minSize{};
    int columns = 1;
    bool fitsWidth = false;
    bool fitsHeight = false;
};

}  // namespace tuppo
