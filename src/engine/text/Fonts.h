#pragma once

#include <algorithm>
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
    /// Premultiplied: white coverage to be tinted, or the glyph's own colours.
    Bitmap bitmap;
    /// From the pen, y up.
    Pixels bottomLeft{};
    /// An emoji in colour, which the text's colour must not tint.
    bool isColor = false;
};

/// How far ink reaches from the baseline, in ems, up positive. Nothing yet reaches the baseline alone.
struct VerticalInk {
    float bottom = 0;
    float top = 0;

    void Include(const VerticalInk& other) {
        bottom = std::min(bottom, other.bottom);
        top = std::max(top, other.top);
    }
};

/// A glyph in a shaped line. Lengths are in ems.
struct ShapedGlyph {
    int font = 0;
    unsigned glyph = 0;
    /// The first character of the text that it stands for.
    std::size_t cluster = 0;
    Vec2 offset{};
    float advance = 0;
    /// Its outline's reach, its offset included, as it is rendered.
    VerticalInk ink;
    /// In a right-to-left run, where its character begins at its right edge.
    bool isRightToLeft = false;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    /// Where each cluster of the line begins, and then the line's length.
    std::vector<std::size_t> clusters;
    /// The characters that no font has a glyph for, drawn as an empty box.
    int missing = 0;
};

/// The game's font first, with the system's fonts behind it: each cluster of characters (a letter with
/// its marks, a whole emoji sequence) takes the first font that has all of it, and colour emoji come
/// from a colour font. Fonts are opened on first need. Main thread.
class Fonts {
public:
    /// The glyphs of one line from left to right, with scripts shaped and right-to-left runs reordered.
    static ShapedLine Shape(std::u32string_view line);
    static RenderedGlyph Render(const GlyphKey& key);
    /// Asking fontconfig for every font takes milliseconds, which the first name in another script would
    /// otherwise add to its frame. Opens no font. True when it did the work now.
    static bool ListFallbacksAhead();

private:
    static ShapedLine ShapeAfresh(std::u32string_view line);
};

}  // namespace tuppo
