#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/Geometry.h"

namespace tuppo {

using TextureId = unsigned;

enum class Shader { Plain, Outline };

/// Where a picture or a glyph lies in a texture. `uv.min` is its bottom left corner.
struct TextureRegion {
    TextureId texture = 0;
    Rect uv;
    /// How far beyond `uv` the picture fades out, in an atlas.
    float fringe = 0;
};

/// A corner of a triangle in its node's plane. Only mesh effects use the channels after uv0.
struct UIVertex {
    glm::vec3 position{};
    Color color;
    glm::vec4 uv0{};
    glm::vec4 uv1{};
    glm::vec4 uv2{};
    glm::vec4 uv3{};
    glm::vec3 normal{};
    glm::vec4 tangent{};
};

/// Triangles that share a texture and a shader.
struct MeshPart {
    TextureId texture = 0;
    Shader shader = Shader::Plain;
    std::vector<UIVertex> vertices;
};

/// What one graphic draws, in order.
struct Mesh {
    std::vector<MeshPart> parts;

    void AddQuad(const Rect& rect, const TextureRegion& region, Color color);
    Rect Bounds() const;
};

}  // namespace tuppo
