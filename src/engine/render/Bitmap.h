#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace tuppo {

/// Pixels in memory: rows from the top, four bytes each in the order red, green, blue, alpha. Any thread.
struct Bitmap {
    static constexpr int kMaxSide = 4096;

    Pixels size{};
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(Pixels size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    /// Reads a PNG or JPEG file. Nothing for anything else, or for a side over kMaxSide, which is found
    /// out before any memory is set aside for it.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    /// Multiplies the colours by their alpha, as filtering and blending need them.
    void Premultiply();
    /// Lays a premultiplied bitmap of the same size over this one.
    void Overlay(const Bitmap& upper);
    Bitmap Resized(Pixels newSize) const;
    /// With a transparent margin all round.
    Bitmap Padded(int margin) const;
};

}  // namespace tuppo
