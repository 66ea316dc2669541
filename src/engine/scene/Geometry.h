#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace tuppo {

using Vec2 = glm::vec2;
using Pixels = glm::ivec2;

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Maps one plane to another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 Apply(Vec2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x,
                xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }
    /// The smallest rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const;
    /// Nothing when the map flattens the plane, as a scale of 0 does.
    std::optional<Affine> Inverse() const;
    bool operator==(const Affine&) const = default;
    bool IsTranslation() const { return xAxis == Vec2(1, 0) && yAxis == Vec2(0, 1); }
};

/// Channels from 0 to 1, alpha not multiplied in.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Bytes(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace tuppo
