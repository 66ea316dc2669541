/*
 * Builds a graphic's triangle lists from textured quads and measures their extent.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace tuppo {

void Mesh::AddQuad(const Rect& rect, const TextureRegion& region, Color color) {
    // Only the last part is reused, because parts are drawn in order: textures 1, 1, 2, 1 make
    // three parts.
    if (parts.empty() || parts.back().texture != region.texture) parts.push_back({region.texture});
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
        const Vec2 position = rect.min * (1.F - corner) + rect.max * corner;
        const Vec2 uv = region.uv.min * (1.F - corner) + region.uv.max * corner;
        parts.back().vertices.push_back({{position, 0}, color, {uv, 0, 0}});
    }
}

Rect Mesh::Bounds() const {
    if (parts.empty()) return {};
    // Starts inside out, so that the first vertex sets all four edges.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const MeshPart& part : parts) {
        for (const UIVertex& vertex : part.vertices)
            bounds = bounds.Union({vertex.position, vertex.position});
    }
    return bounds;
}

}  // namespace tuppo
