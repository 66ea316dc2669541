/*
 * Walks the node trees from parent to child, handing down transform, clip and colour, to find what
 * to draw, what is visible and what lies under a point. Drawing and raycasts go front to back:
 * overlay before stage, last child first, children before their parent. That lets the drawing walk
 * stop at the first node that covers the canvas; its list is reversed afterwards for painting.
 * VisibleNodes goes the other way and needs no reversal.
 */
#include "engine/scene/SceneWalk.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Scenes.h"

namespace tuppo {
namespace {

PlacedNode WholeCanvas() {
    return {.clip = Canvas::Bounds()};
}

bool IsVisible(const Node& node) {
    return node.IsActive() && node.Alpha() > 0 && node.Scale().x != 0 && node.Scale().y != 0;
}

/// What the last walk for a drawing met, in order: the nodes and their lists of children. A scene changes
/// little between drawings, and a frame's painting has pushed it out of the caches, so fetching these a
/// little ahead of the walk spares it most of its waits for memory. A stale address costs nothing.
class WalkHistory {
public:
    // The list just recorded becomes the one to predict from. The older one is emptied but keeps
    // its memory for the new walk.
    void Begin() {
        std::swap(met, meeting);
        meeting.clear();
    }
    void Meet(const void* object) {
        meeting.push_back(object);
        // If the last walk met 100 objects, the first meeting now fetches entry 33, and from the
        // 68th on there is nothing left to fetch.
        if (meeting.size() + kAhead < met.size()) Fetch(met[meeting.size() + kAhead], kLines);
    }
    static void Fetch(const void* object, int lines) {
        for (int line = 0; line < lines; ++line)
            __builtin_prefetch(static_cast<const char*>(object) + line * kLineBytes);
    }

    static constexpr int kLines = 4;

private:
    static constexpr std::size_t kAhead = 32;
    static constexpr int kLineBytes = 64;

    std::vector<const void*> met;
    std::vector<const void*> meeting;
};

WalkHistory history;

// Errs towards false, since a wrong true would drop graphics that still show. A turned rectangle
// fills less than its bounds, so a tilted x axis rules it out. Two opposite corners, each moved
// inwards by kRounding, stand for the whole canvas, so a tiny rounding gap does not count as
// uncovered.
bool FillsCanvas(const PlacedNode& placed) {
    constexpr float kRounding = 0.01F;
    const Rect painted = placed.transform.Bounds(placed.rect).Intersection(placed.clip);
    return placed.color.a >= 1 && placed.transform.xAxis.y == 0 && painted.Contains(Vec2(kRounding)) &&
           painted.Contains(Canvas::Size() - kRounding);
}

}  // namespace

PlacedNode SceneWalk::Place(Node& node, const PlacedNode& parent) {
    PlacedNode placed{&node,
                      node.graphic,
                      parent.transform * node.TransformIn(parent.rect),
                      node.RectOfSize(node.SizeIn(parent.rect.Size())),
                      parent.clip,
                      parent.color * node.tint};
    // Alpha multiplies down the tree: a node at 0.5 with an opaque tint, under a parent at 0.5,
    // ends at 0.25.
    placed.color.a *= node.alpha;
    // Comes last because it needs the finished transform and rect. The clip is an upright
    // rectangle, so a turned node clips to its bounds and not to its outline.
    if (node.clips) placed.clip = placed.clip.Intersection(placed.transform.Bounds(placed.rect));
    return placed;
}

bool SceneWalk::CollectGraphics(std::vector<PlacedNode>& graphics) {
    graphics.clear();
    Canvas::BeginDrawing();
    history.Begin();
    // If the overlay covers the canvas, the stage is not walked at all.
    const bool isCovered = CollectGraphics(Scenes::Overlay(), WholeCanvas(), graphics) ||
                           CollectGraphics(Scenes::Stage(), WholeCanvas(), graphics);
    std::ranges::reverse(graphics);
    // A covering node without a graphic adds nothing to the list, so the first entry has to be
    // opaque itself.
    return isCovered && !graphics.empty() && graphics.front().node->opaque;
}

// Front to back, and true once the canvas is covered.
bool SceneWalk::CollectGraphics(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& graphics) {
    history.Meet(&node);
    // Stamped before the visibility test, so a hidden node counts as reached too, though its
    // children do not.
    node.reachedByDrawing = Canvas::Drawing();
    if (!IsVisible(node)) return false;
    const PlacedNode placed = Place(node, parent);
    if (!node.children.empty()) history.Meet(node.children.data());
    for (const auto& child : node.children | std::views::reverse) {
        // A covering child also hides this node's own graphic, which lies behind its children, so
        // that is skipped as well.
        if (CollectGraphics(*child, placed, graphics)) return true;
    }
    if (placed.graphic) {
        graphics.push_back(placed);
        // For the later steps of the drawing, which read it.
        WalkHistory::Fetch(placed.graphic, 2 * WalkHistory::kLines);
    }
    return node.opaque && FillsCanvas(placed);
}

std::vector<PlacedNode> SceneWalk::VisibleNodes() {
    std::vector<PlacedNode> nodes;
    for (Node* root : {&Scenes::Stage(), &Scenes::Overlay()}) {
        const PlacedNode placedRoot = Place(*root, WholeCanvas());
        // The walk starts at the children, so the roots themselves are never in the result.
        for (const auto& child : root->children) CollectVisible(*child, placedRoot, nodes);
    }
    return nodes;
}

void SceneWalk::CollectVisible(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& nodes) {
    if (!IsVisible(node)) return;
    const PlacedNode placed = Place(node, parent);
    nodes.push_back(placed);
    for (const auto& child : node.children) CollectVisible(*child, placed, nodes);
}

std::vector<Node*> SceneWalk::Raycast(Vec2 point) {
    std::vector<Node*> hits;
    for (Node* root : {&Scenes::Overlay(), &Scenes::Stage()}) Raycast(*root, WholeCanvas(), point, hits);
    return hits;
}

void SceneWalk::Raycast(Node& node, const PlacedNode& parent, Vec2 point, std::vector<Node*>& hits) {
    // Alpha plays no part here, so a fully faded node can still be hit. A node that fails this
    // test takes its whole subtree out of the search.
    if (!node.active || !node.blocksInput || node.scale.x == 0 || node.scale.y == 0) return;
    const PlacedNode placed = Place(node, parent);
    // Only the clip prunes the subtree. The node's own rect does not, so children that reach
    // beyond their parent can still be hit.
    if (!placed.clip.Contains(point)) return;
    for (const auto& child : node.children | std::views::reverse) Raycast(*child, placed, point, hits);
    if (!node.tapTarget) return;
    // The point is brought into the node's own space, so a turned node is tested against its true
    // outline. Without an inverse there is no hit.
    const auto toLocal = placed.transform.Inverse();
    if (toLocal && placed.rect.Contains(toLocal->Apply(point))) hits.push_back(&node);
}

}  // namespace tuppo
