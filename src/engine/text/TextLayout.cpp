#include "engine/text/TextLayout.h"

#include <thai/thwbrk.h>

#include <algorithm>
#include <limits>

#include "engine/text/Graphemes.h"

namespace tuppo {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();
/// Keeps a box that was sized to its text from failing it by rounding.
constexpr float kSlackEms = 0.02F;
constexpr float kShrinkStep = 0.95F;
constexpr float kEllipsisEms = 0.8F;
/// How far the baseline lies below a line's middle, so that capitals look centred.
constexpr float kBaselineEms = 0.35F;
/// How far ink may reach past the top and the bottom of its box, in ems of the text's full size, before
/// the text is drawn smaller. Names of the world that stand on their line, such as Vietnamese with stacked
/// marks, Thai, Burmese and Tibetan, reach up to 0.24 em past the tightest box that shows a name, the
/// podium's; a deeper stack of letters would reach the text below. Templates keep other texts out of
/// this margin.
constexpr float kInkSpillEms = 0.25F;
/// How far above the line the tallest letters of a name reach, an accented capital among them.
constexpr float kTallestLetterEms = 1.05F;
/// Ink that reaches too far shrinks a text below its smallest scale, since a cut leaves out letters but
/// not the depth of the one that is too deep. This only bounds the search: the marks that one letter
/// keeps (Fonts) reach a few ems at most.
constexpr float kSmallestInkScale = 0.05F;

bool IsThai(char32_t character) {
    return character >= 0xE00 && character <= 0xE7F;
}

/// Kana and ideographs, between any two of which a line may end. Korean breaks at spaces.
bool IsIdeographic(char32_t character) {
    return character >= 0x3040 && character <= 0x9FFF;
}

/// Thai has no spaces between its words, so a dictionary finds them.
std::vector<int> ThaiWordStarts(const std::u32string& characters) {
    static ThBrk* const dictionary = th_brk_new(nullptr);
    const std::wstring wide(characters.begin(), characters.end());
    std::vector<int> starts(wide.size());
    starts.resize(th_brk_wc_find_breaks(dictionary, wide.c_str(), starts.data(), starts.size()));
    return starts;
}

float TotalAdvance(const std::vector<ShapedGlyph>& glyphs) {
    float ems = 0;
    for (const ShapedGlyph& glyph : glyphs) ems += glyph.advance;
    return ems;
}

/// The first line needs one em; each further one, a line height.
std::size_t LinesThatFit(const TextFormat& format, float heightEms) {
    return 1 + static_cast<std::size_t>(std::max(0.F, (heightEms + kSlackEms - 1) / format.lineHeight));
}

std::size_t LinesShown(const TextFormat& format, float heightEms, std::size_t lines) {
    return format.overflows ? lines : std::min(lines, LinesThatFit(format, heightEms));
}

/// Where the first of the lines shown lies, with the block of them aligned in the box.
float FirstBaseline(const TextFormat& format, const Rect& box, float fontSize, std::size_t shown) {
    const float lineHeight = format.lineHeight * fontSize;
    const float blockHeight = lineHeight * static_cast<float>(shown);
    return box.min.y + (box.Size().y - blockHeight) * format.alignment.y + blockHeight - lineHeight / 2 -
           kBaselineEms * fontSize;
}

}  // namespace

TextLayout::TextLayout(StyledText styled)
    : text(std::move(styled)),
      advances(text.characters.size()),
      inks(text.characters.size()),
      startsCluster(text.characters.size()) {
    std::u32string& characters = text.characters;
    std::ranges::replace_if(
        characters, [](char32_t each) { return each < U' ' && each != U'\n'; }, U' ');
    for (std::size_t begin = 0; begin < characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', begin), characters.size());
        const ShapedLine shaped = Fonts::Shape(std::u32string_view(characters).substr(begin, end - begin));
        for (const ShapedGlyph& glyph : shaped.glyphs) {
            advances[begin + glyph.cluster] += glyph.advance;
            inks[begin + glyph.cluster].Include(glyph.ink);
        }
        for (const std::size_t start : shaped.clusters) {
            if (begin + start < characters.size()) startsCluster[begin + start] = true;
        }
        begin = end + 1;
    }
    FindBreaks();
}

void TextLayout::FindBreaks() {
    const std::u32string& characters = text.characters;
    canBreakBefore.resize(characters.size());
    for (std::size_t i = 1; i < characters.size(); ++i) {
        canBreakBefore[i] = startsCluster[i] && characters[i] != U' ' &&
                            (characters[i - 1] == U' ' || IsIdeographic(characters[i]));
    }
    if (std::ranges::none_of(characters, IsThai)) return;
    for (const std::size_t start : ThaiWordStarts(characters)) {
        if (start < characters.size() && IsThai(characters[start]) && startsCluster[start])
            canBreakBefore[start] = true;
    }
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float maxEms) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = begin; i < text.characters.size() && text.characters[i] != U'\n'; ++i) {
        if (i > begin && canBreakBefore[i]) atLastBreak = line;
        pen += ClusterAdvance(i);
        const bool isSpace = text.characters[i] == U' ';
        if (i > begin && !isSpace && startsCluster[i] && pen > maxEms + kSlackEms) {
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        line.end = i + 1;
        line.ink.Include(inks[i]);
        if (!isSpace || maxEms == kUnlimited) line.ems = pen;
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const TextFormat& format, float maxEms) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < text.characters.size();) {
        lines.push_back(TakeLine(begin, format.wraps ? maxEms : kUnlimited));
        begin = lines.back().end;
        if (text.characters[begin] == U'\n') ++begin;
    }
    return lines;
}

Vec2 TextLayout::Measure(const TextFormat& format, float maxWidth) const {
    const std::vector<Line> lines = BreakLines(format, maxWidth / format.fontSize);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.ems);
    return Vec2(widest, static_cast<float>(lines.size()) * format.lineHeight) * format.fontSize;
}

float TextLayout::ClusterAdvance(std::size_t begin) const {
    if (!startsCluster[begin]) return 0;
    float ems = advances[begin];
    for (std::size_t i = begin + 1; i < advances.size() && !startsCluster[i]; ++i) ems += advances[i];
    return ems;
}

std::u32string TextLayout::WithEllipsis(const Line& line, float maxEms) const {
    std::size_t end = line.begin;
    // A cluster goes whole or not at all: half an emoji or a letter without its marks reads wrong.
    for (float pen = kEllipsisEms; end < line.end && pen + ClusterAdvance(end) <= maxEms;) {
        pen += ClusterAdvance(end);
        do ++end;
        while (end < line.end && !startsCluster[end]);
    }
    // A space before the ellipsis reads as a gap where something is missing.
    while (end > line.begin) {
        std::size_t start = end - 1;
        while (start > line.begin && !startsCluster[start]) --start;
        if (!Graphemes::IsBlank(std::u32string_view(text.characters).substr(start, end - start))) break;
        end = start;
    }
    return text.characters.substr(line.begin, end - line.begin) + U'…';
}

std::optional<float> TextLayout::InkShift(const TextFormat& format, const Rect& box, float fontSize,
                                          const std::vector<Line>& lines) {
    const float spill = kInkSpillEms * format.fontSize;
    const std::size_t shown = LinesShown(format, box.Size().y / fontSize, lines.size());
    if (shown == 0) return 0.F;
    float baseline = FirstBaseline(format, box, fontSize, shown);
    VerticalInk reach{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (std::size_t i = 0; i < shown; ++i, baseline -= format.lineHeight * fontSize)
        reach.Include({baseline + lines[i].ink.bottom * fontSize, baseline + lines[i].ink.top * fontSize});
    const float above = reach.top - (box.max.y + spill);
    const float below = (box.min.y - spill) - reach.bottom;
    if (above > 0) return std::nullopt;
    if (below <= 0) return 0.F;
    // Letters that hang too deep rise, rather than shrink, as far as the room that they leave above them
    // goes: up to where an accented capital of the text's full size stands, within the box and what ink
    // may spill over it.
    const float highest = std::min(box.max.y + spill, FirstBaseline(format, box, format.fontSize, shown) +
                                                          kTallestLetterEms * format.fontSize);
    return highest - reach.top >= below ? std::optional(below) : std::nullopt;
}

ArrangedText TextLayout::Arrange(const TextFormat& format, const Rect& box) const {
    ArrangedText result{format.fontSize};
    const auto room = [&] { return box.Size() / result.fontSize; };
    const auto isTooWide = [&](const Line& line) { return line.ems > room().x + kSlackEms; };
    std::vector<Line> lines = BreakLines(format, room().x);
    const auto fits = [&] {
        return lines.size() <= LinesThatFit(format, room().y) && room().y + kSlackEms >= 1 &&
               std::ranges::none_of(lines,
                                    [&](const Line& line) { return line.splitsWord || isTooWide(line); });
    };
    const auto inkFits = [&] { return InkShift(format, box, result.fontSize, lines).has_value(); };
    // Past the smallest scale only ink that reaches too far shrinks a text; one that is too wide is cut.
    const auto mayShrink = [&] {
        const float smaller = result.fontSize * kShrinkStep;
        return smaller >= format.fontSize * format.smallestScale ||
               (smaller >= format.fontSize * kSmallestInkScale && !inkFits());
    };
    while (!format.overflows && !(fits() && inkFits()) && mayShrink()) {
        result.fontSize *= kShrinkStep;
        lines = BreakLines(format, room().x);
    }

    const std::size_t shown = LinesShown(format, room().y, lines.size());
    const float lineHeight = format.lineHeight * result.fontSize;
    float baseline = FirstBaseline(format, box, result.fontSize, shown) +
                     (format.overflows ? 0 : InkShift(format, box, result.fontSize, lines).value_or(0));
    for (std::size_t i = 0; i < shown; ++i, baseline -= lineHeight) {
        const Line& line = lines[i];
        const bool isCut = !format.overflows && (isTooWide(line) || (i + 1 == shown && shown < lines.size()));
        result.isCut |= isCut;
        std::u32string characters =
            isCut ? WithEllipsis(line, room().x) : text.characters.substr(line.begin, line.end - line.begin);
        while (format.wraps && characters.ends_with(U' ')) characters.pop_back();

        const ShapedLine shaped = Fonts::Shape(characters);
        const std::vector<ShapedGlyph>& glyphs = shaped.glyphs;
        result.missing += shaped.missing;
        float pen = box.min.x + (box.Size().x - TotalAdvance(glyphs) * result.fontSize) * format.alignment.x;
        for (const ShapedGlyph& glyph : glyphs) {
            const std::size_t character = std::min(line.begin + glyph.cluster, text.colors.size() - 1);
            result.glyphs.push_back({glyph, {pen, baseline}, text.colors[character]});
            pen += glyph.advance * result.fontSize;
        }
    }
    return result;
}

}  // namespace tuppo
