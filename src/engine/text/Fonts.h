#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace tuppo {

/// One glyph of one font, as it is rendered.
struct GlyphKey {
    /// A pixel is split into this many horizontal positions, which keeps small text evenly spaced.
    static constexpr int kPhases = 3;

    int font = 0;
    unsigned glyph = 0;
    int pixelSize = 0;
    int phase = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct RenderedGlyph {
    /// Premultiplied white; empty for a blank.
    Bitmap bitmap;
    /// From the pen, y up.
    Pixels bottomLeft{};
};

/// A glyph in a shaped line. Lengths are in ems.
struct ShapedGlyph {
    int font = 0;
    unsigned glyph = 0;
    /// The first character of the text that it stands for.
    std::size_t cluster = 0;
    Vec2 offset{};
    float advance = 0;
};

/// The game's font, with the system's fonts behind it for the characters that it lacks. Main thread.
class Fonts {
public:
    /// The glyphs of one line from left to right, with scripts shaped and right-to-left runs reordered.
    static std::vector<ShapedGlyph> Shape(std::u32string_view line);
    static RenderedGlyph Render(const GlyphKey& key);
};

}  // namespace tuppo
