/*
 * Draws an outline by enlarging the triangles of a graphic's mesh and drawing the untouched mesh
 * over them. ModifyMesh copies the vertices of one part at a time into m_VetexList, where
 * DealVertexs takes them three by three. ChangeUV moves each corner outward and shifts its texture
 * coordinate by the matching amount, so the picture keeps its scale while the triangle gains a
 * margin for the shader to draw in.
 */
#include "engine/ui/OutlineEx.h"

#include <cmath>
#include <span>

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {
namespace {

constexpr float kShortestEdge = 1e-5F;

/// `value` for each unit of the edge's length; nothing for an edge without length.
Vec2 PerUnit(Vec2 value, Vec2 edge) {
    // Edges this short count as having no length, which keeps the division from blowing up.
    const float length = glm::length(edge);
    return length > kShortestEdge ? value / length : Vec2();
}

}  // namespace

REGISTER_COMPONENT(OutlineEx)

void OutlineEx::Configure(const Attributes& attributes) {
    OutlineColor = attributes.GetColor("outlineColor", OutlineColor);
    OutlineWidth = attributes.GetInt("outlineWidth", OutlineWidth);
}

void OutlineEx::_Refresh() {
    // The mesh is built again with the new values, since they are baked into its vertices.
    if (auto* graphic = GetNode().TryGet<Graphic>()) graphic->SetVerticesDirty();
}

void OutlineEx::ModifyMesh(Mesh& mesh) {
    // Copied before the loop changes the parts, and added behind them at the end so that it is
    // drawn on top.
    const std::vector<MeshPart> untouched = mesh.parts;
    for (MeshPart& part : mesh.parts) {
        m_VetexList = part.vertices;
        DealVertexs();
        part.vertices = m_VetexList;
        part.shader = Shader::Outline;
    }
    // Letters stand so close that each one's outline would bite into its neighbour.
    mesh.parts.insert(mesh.parts.end(), untouched.begin(), untouched.end());
}

void OutlineEx::DealVertexs() {
    // Each triangle has three vertices of its own, so moving one corner leaves its neighbours
    // alone. Vertices left over after the last full triangle stay as they are.
    for (std::size_t i = 0; i + 3 <= m_VetexList.size(); i += 3) {
        const std::span corners(&m_VetexList[i], 3);
        const Vec2 p1 = corners[0].position, p2 = corners[1].position, p3 = corners[2].position;
        const Vec2 t1 = corners[0].uv0, t2 = corners[1].uv0, t3 = corners[2].uv0;
        // Taken before any corner moves, because all three must be judged against the same centre
        // and bounds.
        Triangle triangle{(GetMin(p1, p2, p3) + GetMax(p1, p2, p3)) / 2.F,
                          p2 - p1,
                          p3 - p2,
                          t2 - t1,
                          t3 - t2,
                          GetMin(t1, t2, t3),
                          GetMax(t1, t2, t3)};
        // The edge whose direction has the larger x part becomes X. Edges (0, 10) and (20, 0) give
        // 0 and 1, so they are swapped.
        if (std::abs(PerUnit(p2 - p1, p2 - p1).x) <= std::abs(PerUnit(p3 - p2, p3 - p2).x)) {
            std::swap(triangle.triX, triangle.triY);
            std::swap(triangle.uvX, triangle.uvY);
        }
        for (UIVertex& vertex : corners) {
            ChangeUV(vertex, triangle);
            // All three corners get the same width and colour, so interpolation across the
            // triangle leaves them constant.
            vertex.normal = {0, 0, OutlineWidth};
            vertex.tangent = {0, 0, OutlineColor.b, OutlineColor.a};
            vertex.uv3 = {OutlineColor.r, OutlineColor.g, 0, 0};
        }
    }
}

void OutlineEx::ChangeUV(UIVertex& vertex, const Triangle& triangle) const {
    const auto sign = [](bool isPositive) { return isPositive ? 1.F : -1.F; };
    const Vec2 offset =
        Vec2(sign(vertex.position.x > triangle.center.x), sign(vertex.position.y > triangle.center.y)) *
        static_cast<float>(OutlineWidth);
    // An X edge of (20, 0) that spans 0.2 of the texture gives 0.01 per unit, so a width of 2 adds
    // 0.02 at a right corner and takes 0.02 off at a left one. The last sign makes up for an edge
    // that runs left or down.
    const Vec2 uv = Vec2(vertex.uv0) +
                    PerUnit(triangle.uvX, triangle.triX) * offset.x * sign(triangle.triX.x > 0) +
                    PerUnit(triangle.uvY, triangle.triY) * offset.y * sign(triangle.triY.y > 0);
    vertex.position += glm::vec3(offset, 0);
    vertex.uv0 = {uv, 0, 0};
    // These are the bounds from before the growth, which tell the picture's own area from the
    // added margin.
    vertex.uv1 = {triangle.uvMin, 0, 0};
    vertex.uv2 = {triangle.uvMax, 0, 0};
}

}  // namespace tuppo
