/*
 * Computes bounds, products and inverses of affine maps, stored as two axis vectors and an origin,
 * and turns hexadecimal text into a colour.
 */
#include "engine/scene/Geometry.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tuppo {

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5F;
    // The absolute values give the furthest corner under any rotation or mirroring: a 2 × 2 square
    // turned by 45° reaches 1.414 each way.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    return {center - reach, center + reach};
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

std::optional<Affine> Affine::Inverse() const {
    constexpr float kFlat = 1e-10F;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < kFlat) return std::nullopt;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The origin is still 0 here, so Apply uses the axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr !=
        text.data() + text.size())
        return std::nullopt;
    // #FF8000 becomes FF8000FF, which is opaque, and green reads 128 / 255 = 0.502.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tuppo
