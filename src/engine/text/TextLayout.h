#pragma once

#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/StyledText.h"

namespace tuppo {

/// How a text takes the room in its box.
struct TextFormat {
    float fontSize = 30;
    /// A text that does not fit shrinks down to this share of its size, and is then cut with an ellipsis;
    /// one whose letters hang too far past its box shrinks further.
    float smallestScale = 0.6F;
    /// From line to line, in ems.
    float lineHeight = 1.28F;
    /// From (0, 0), bottom left, to (1, 1), top right.
    Vec2 alignment{0.5F};
    bool wraps = true;
    /// Neither shrinks nor is cut, but runs over the box.
    bool overflows = false;
};

struct PlacedGlyph {
    ShapedGlyph shaped;
    /// On the baseline, in the box's plane.
    Vec2 pen{};
    std::optional<Color> color;
};

struct ArrangedText {
    float fontSize = 0;
    bool isCut = false;
    /// Characters shown as an empty box, since no font has them.
    int missing = 0;
    std::vector<PlacedGlyph> glyphs;
};

/// Breaks one text into lines and places its glyphs. Lengths are in canvas units.
class TextLayout {
public:
    explicit TextLayout(StyledText text);

    /// The size the text asks for, at its full font size, when its lines may be this wide.
    Vec2 Measure(const TextFormat& format, float maxWidth) const;
    ArrangedText Arrange(const TextFormat& format, const Rect& box) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float ems = 0;
        VerticalInk ink;
        bool splitsWord = false;
    };

    void FindBreaks();
    std::vector<Line> BreakLines(const TextFormat& format, float maxEms) const;
    Line TakeLine(std::size_t begin, float maxEms) const;
    std::u32string WithEllipsis(const Line& line, float maxEms) const;
    /// How far the lines that are shown move up so that their ink keeps within the box and what it may
    /// spill over: 0 where it does as it lies, nothing where it does not at this size.
    static std::optional<float> InkShift(const TextFormat& format, const Rect& box, float fontSize,
                                         const std::vector<Line>& lines);
    /// The advance of the cluster that begins at `begin`; 0 inside a cluster.
    float ClusterAdvance(std::size_t begin) const;

    StyledText text;
    /// By character, in ems; 0 for one that belongs to the glyph before it.
    std::vector<float> advances;
    /// By character: the reach of the glyphs that stand for it.
    std::vector<VerticalInk> inks;
    std::vector<bool> canBreakBefore;
    /// What a reader sees as one character begins here: lines break and cuts fall only there.
    std::vector<bool> startsCluster;
};

}  // namespace tuppo
