#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace tuppo {

/// Outlines the graphic on its node. It grows every triangle by the outline's width and hands the
/// shader "Zub/OutlineEx" what it needs in the spare vertex channels.
class OutlineEx : public MeshEffect {
public:
    /// The channels that it fills: uv1, uv2, uv3, the normal and the tangent. Every mesh has them.
    static constexpr int additionalShaderChannels = 31;

    Color OutlineColor = Color::White();
    /// In canvas units.
    int OutlineWidth = 0;

    /// Call after changing the colour or the width.
    void _Refresh();
    void ModifyMesh(Mesh& mesh) override;
    void Configure(const Attributes& attributes) override;

    static Vec2 GetMin(Vec2 a, Vec2 b, Vec2 c) { return glm::min(a, glm::min(b, c)); }
    static Vec2 GetMax(Vec2 a, Vec2 b, Vec2 c) { return glm::max(a, glm::max(b, c)); }

private:
    /// What the three corners of a triangle share. X is its more horizontal edge and Y the other.
    struct Triangle {
        Vec2 center;
        Vec2 triX;
        Vec2 triY;
        Vec2 uvX;
        Vec2 uvY;
        Vec2 uvMin;
        Vec2 uvMax;
    };

    void DealVertexs();
    void ChangeUV(UIVertex& vertex, const Triangle& triangle) const;

    std::vector<UIVertex> m_VetexList;
};

}  // namespace tuppo
