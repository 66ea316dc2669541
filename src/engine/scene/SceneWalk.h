#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tuppo {

/// A node as it lies on the canvas.
struct PlacedNode {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    Affine transform;
    Rect rect;
    /// On the canvas.
    Rect clip;
    /// The tints and alphas from the top of the tree down to here.
    Color color;
};

/// The walks over the scene and the overlay that drawing and input make.
class SceneWalk {
public:
    /// The graphics to draw, back to front. Those behind an opaque node are left out.
    /// True when one of them, the first, covers the whole canvas.
    static bool CollectGraphics(std::vector<PlacedNode>& graphics);
    /// Every node that is active with alpha and scale above 0, back to front.
    static std::vector<PlacedNode> VisibleNodes();
    /// The tap targets under a canvas point, front to back.
    static std::vector<Node*> Raycast(Vec2 point);

private:
    static PlacedNode Place(Node& node, const PlacedNode& parent);
    static bool CollectGraphics(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& graphics);
    static void CollectVisible(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& nodes);
    static void Raycast(Node& node, const PlacedNode& parent, Vec2 point, std::vector<Node*>& hits);
};

}  // namespace tuppo
