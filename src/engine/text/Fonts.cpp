#include "engine/text/Fonts.h"

#include <fribidi.h>
#include <unicode/uchar.h>
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <memory>
#include <ranges>
#include <unordered_map>

#include "engine/text/FontSet.h"
#include "engine/text/Graphemes.h"

namespace tuppo {
namespace {

/// No script moves a lone mark this far from the line, but a name that piles them up would write over the
/// rows around it.
constexpr float kFarthestMarkEms = 0.8F;
/// The most marks that writing puts on one letter: a Sanskrit stack in Tibetan hangs four or five letters
/// and a vowel below its head, and Hebrew adds to a letter its points and a cantillation mark or two. A
/// letter with more is a pile, whose marks beyond the farthest that a script moves are left out; the
/// marks of one with no more are all drawn, however far they reach, which bounds their ink by this many
/// glyphs, and the layout makes room for them.
constexpr int kMostMarksOnALetter = 8;
/// How much a light fallback font is thickened, in ems, to stand beside the game's bold one.
constexpr float kBoldeningEms = 1.F / 32;
constexpr std::size_t kMostRememberedLines = 4096;
constexpr std::size_t kLongestRememberedLine = 256;

constexpr char32_t kVariationText = 0xFE0E;
constexpr char32_t kVariationEmoji = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool HasProperty(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

/// Whether a cluster asks to be drawn as a colour emoji rather than as text.
bool IsEmoji(std::u32string_view cluster) {
    if (cluster.find(kVariationText) != cluster.npos) return false;
    if (cluster.find(kVariationEmoji) != cluster.npos || cluster.find(kKeycap) != cluster.npos) return true;
    if (HasProperty(cluster.front(), UCHAR_EMOJI_PRESENTATION) ||
        HasProperty(cluster.front(), UCHAR_REGIONAL_INDICATOR))
        return true;
    // A pictograph with a skin tone or joined to another shows as one emoji whatever its default.
    return HasProperty(cluster.front(), UCHAR_EXTENDED_PICTOGRAPHIC) &&
           std::ranges::any_of(cluster.substr(1), [](char32_t each) {
               return each == Graphemes::kZeroWidthJoiner || HasProperty(each, UCHAR_EMOJI_MODIFIER);
           });
}

/// For each cluster of the line, whether one of its letters carries more marks than writing puts on one.
std::vector<bool> PilesOf(std::u32string_view line, const std::vector<std::size_t>& bounds) {
    std::vector<bool> piles(bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        int marks = 0;
        for (std::size_t each = bounds[i]; each < bounds[i + 1] && !piles[i]; ++each) {
            // A joiner or tag between the marks hides nothing of the pile that they make.
            if (Graphemes::IsIgnorable(line[each])) continue;
            const auto type = u_charType(static_cast<UChar32>(line[each]));
            marks = type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ? marks + 1 : 0;
            piles[i] = marks > kMostMarksOnALetter;
        }
    }
    return piles;
}

/// The glyph's outline at the shaping size, as it is drawn, or nothing for a glyph without one.
FT_Outline* LoadOutline(const FontSet::Font& font, unsigned glyph) {
    FT_Face face = font.face;
    if (FT_Load_Glyph(face, glyph, FontSet::kOutlineLoadFlags) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return nullptr;
    // A light fallback font would look frail beside the game's bold one.
    if (!font.isBold)
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(FontSet::kShapingEm * kBoldeningEms));
    return &face->glyph->outline;
}

/// The reach of a glyph as Render draws it. Loading an outline takes microseconds, and the glyphs of a
/// few fonts come back in every name, so each is measured once.
VerticalInk InkOf(int font, unsigned glyph) {
    static std::unordered_map<std::uint64_t, VerticalInk> measured;
    const std::uint64_t key = static_cast<std::uint64_t>(font) << 32 | glyph;
    if (const auto known = measured.find(key); known != measured.end()) return known->second;
    const FontSet::Font& face = FontSet::Get().At(font);
    VerticalInk ink;
    hb_glyph_extents_t extents{};
    if (face.isColor) {
        if (hb_font_get_glyph_extents(face.shaper, glyph, &extents) != 0) {
            ink = {static_cast<float>(extents.y_bearing + extents.height) / face.em,
                   static_cast<float>(extents.y_bearing) / face.em};
        }
    } else if (FT_Outline* outline = LoadOutline(face, glyph)) {
        FT_BBox box{};
        FT_Outline_Get_CBox(outline, &box);
        ink = {static_cast<float>(box.yMin) / face.em, static_cast<float>(box.yMax) / face.em};
    }
    return measured.emplace(key, ink).first->second;
}

bool IsSpace(std::u32string_view cluster) {
    return std::ranges::all_of(cluster,
                               [](char32_t each) { return u_isUWhiteSpace(static_cast<UChar32>(each)); });
}

Bitmap FromCoverage(const FT_Bitmap& coverage) {
    Bitmap bitmap(Pixels(coverage.width, coverage.rows));
    auto pixel = bitmap.pixels.begin();
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x)
            *pixel++ = coverage.buffer[y * coverage.pitch + x] * 0x01010101U;
    }
    return bitmap;
}

/// FreeType gives colour glyphs premultiplied, in the order blue, green, red, alpha.
Bitmap FromColor(const FT_Bitmap& colors) {
    Bitmap bitmap(Pixels(colors.width, colors.rows));
    auto pixel = bitmap.pixels.begin();
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        const unsigned char* source = colors.buffer + y * colors.pitch;
        for (int x = 0; x < bitmap.size.x; ++x, source += 4) {
            *pixel++ = std::uint32_t{source[2]} | std::uint32_t{source[1]} << 8 |
                       std::uint32_t{source[0]} << 16 | std::uint32_t{source[3]} << 24;
        }
    }
    return bitmap;
}

/// Each character's script; common and inherited ones (spaces, digits, marks) take their neighbours'.
std::vector<hb_script_t> ScriptsOf(std::u32string_view line) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(line.size());
    const auto isOwn = [](hb_script_t script) {
        return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
    };
    hb_script_t last = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const hb_script_t own = hb_unicode_script(unicode, line[i]);
        scripts[i] = isOwn(own) ? (last = own) : last;
    }
    // What comes before the first letter takes the script after it.
    const auto first = std::ranges::find_if(scripts, isOwn);
    if (first != scripts.end()) std::fill(scripts.begin(), first, *first);
    return scripts;
}

/// Whether the shaper forms what a reader sees across the clusters of a run of this script, as Arabic
/// letters join and Indic ones form conjuncts. In the other scripts each cluster looks the same in a run
/// of its own.
bool ShapesAcrossClusters(hb_script_t script) {
    constexpr std::array kClusterByCluster = {
        HB_SCRIPT_COMMON,   HB_SCRIPT_INHERITED, HB_SCRIPT_LATIN,    HB_SCRIPT_GREEK,    HB_SCRIPT_CYRILLIC,
        HB_SCRIPT_ARMENIAN, HB_SCRIPT_GEORGIAN,  HB_SCRIPT_HEBREW,   HB_SCRIPT_ETHIOPIC, HB_SCRIPT_CHEROKEE,
        HB_SCRIPT_HAN,      HB_SCRIPT_HIRAGANA,  HB_SCRIPT_KATAKANA, HB_SCRIPT_HANGUL,   HB_SCRIPT_BOPOMOFO,
    };
    return std::ranges::find(kClusterByCluster, script) == kClusterByCluster.end();
}

/// One font for each character of the line. A run of a script that is shaped across its clusters keeps
/// one font where one covers it all, so that its letters join and its conjuncts form; otherwise each
/// cluster finds its own, so that a star or an odd mark does not take a whole name out of the game's font.
std::vector<int> ChooseFonts(std::u32string_view line, const std::vector<std::size_t>& bounds,
                             const std::vector<hb_script_t>& scripts) {
    FontSet& fonts = FontSet::Get();
    std::vector<int> fontAt(line.size());
    const auto cluster = [&](std::size_t i) { return line.substr(bounds[i], bounds[i + 1] - bounds[i]); };
    const auto assign = [&](std::size_t first, std::size_t last, int font) {
        std::fill(fontAt.begin() + static_cast<std::ptrdiff_t>(bounds[first]),
                  fontAt.begin() + static_cast<std::ptrdiff_t>(bounds[last]), font);
    };
    // A cluster takes the first font that draws it whole. One that no font draws whole is split, so that
    // only what no font has shows as a box; a joiner or selector stays with the character before it.
    // Returns the font of its first character.
    const auto assignAlone = [&](std::size_t each, bool asEmoji) {
        if (const std::optional<int> font = fonts.Covering(cluster(each), asEmoji)) {
            assign(each, each + 1, *font);
            return *font;
        }
        for (std::size_t i = bounds[each]; i < bounds[each + 1]; ++i) {
            fontAt[i] = Graphemes::IsIgnorable(line[i]) && i > bounds[each]
                            ? fontAt[i - 1]
                            : fonts.ForCharacter(line[i], asEmoji);
        }
        return fontAt[bounds[each]];
    };

    for (std::size_t first = 0; first + 1 < bounds.size();) {
        // A space between two scripts takes the game's font, whose spaces are not as wide as some.
        const bool isEmoji = IsEmoji(cluster(first));
        const hb_script_t script = scripts[bounds[first]];
        if (isEmoji || IsSpace(cluster(first)) || !ShapesAcrossClusters(script)) {
            assignAlone(first++, isEmoji);
            continue;
        }
        std::size_t last = first + 1;
        while (last + 1 < bounds.size() && !IsEmoji(cluster(last)) && scripts[bounds[last]] == script) ++last;
        while (last > first + 1 && IsSpace(cluster(last - 1))) --last;
        const std::u32string_view run = line.substr(bounds[first], bounds[last] - bounds[first]);
        if (const std::optional<int> font = fonts.Covering(run, false)) {
            assign(first, last, *font);
            first = last;
            continue;
        }
        // Staying in the font of the cluster before keeps a word in one face as far as it can.
        for (std::optional<int> previous; first < last; ++first) {
            if (previous && fonts.FontDraws(*previous, cluster(first))) {
                assign(first, first + 1, *previous);
            } else {
                previous = assignAlone(first, false);
            }
        }
    }
    return fontAt;
}

/// A stretch of one font, one script and one direction, which HarfBuzz shapes as one.
struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

/// The embedding level of each character, by the bidirectional algorithm, from the first strong one.
std::vector<FriBidiLevel> LevelsOf(std::u32string_view line) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(line.data());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        std::ranges::fill(levels, FriBidiLevel{0});
    return levels;
}

/// The runs from left to right: each sequence at a level or above it is reversed, highest first.
std::vector<Run> VisualOrder(std::vector<Run> runs) {
    if (runs.empty()) return runs;
    const auto [lowest, highest] = std::ranges::minmax(runs | std::views::transform(&Run::level));
    const FriBidiLevel lowestOdd = lowest % 2 ? lowest : static_cast<FriBidiLevel>(lowest + 1);
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto first = runs.begin(); first != runs.end();) {
            if (first->level < level) {
                ++first;
                continue;
            }
            auto last = std::find_if(first, runs.end(), [&](const Run& run) { return run.level < level; });
            std::reverse(first, last);
            first = last;
        }
    }
    return runs;
}

}  // namespace

ShapedLine Fonts::Shape(std::u32string_view line) {
    // A text is shaped when it is measured and again when it is drawn, and lists repeat the same texts.
    static std::unordered_map<std::u32string, ShapedLine> recent;
    if (line.size() > kLongestRememberedLine) return ShapeAfresh(line);
    const std::u32string key(line);
    if (const auto known = recent.find(key); known != recent.end()) return known->second;
    if (recent.size() >= kMostRememberedLines) recent.clear();
    return recent.emplace(key, ShapeAfresh(line)).first->second;
}

ShapedLine Fonts::ShapeAfresh(std::u32string_view line) {
    if (line.empty()) return {.clusters = {0}};
    FontSet& fonts = FontSet::Get();
    const std::vector<hb_script_t> scripts = ScriptsOf(line);
    ShapedLine shaped{.clusters = Graphemes::Boundaries(line)};
    const std::vector<int> fontAt = ChooseFonts(line, shaped.clusters, scripts);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (Graphemes::IsIgnorable(line[i]) || fonts.Draws(fontAt[i], line[i])) continue;
        ++shaped.missing;
        fonts.Report(line[i]);
    }

    const std::vector<FriBidiLevel> levels = LevelsOf(line);
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (runs.empty() || fontAt[i] != fontAt[runs.back().begin] || levels[i] != runs.back().level ||
            scripts[i] != runs.back().script)
            runs.push_back({i, i, levels[i], scripts[i]});
        runs.back().end = i + 1;
    }

    // Found only when a glyph lies far enough from the line to belong to a pile.
    std::vector<bool> piles;
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    for (const Run& run : VisualOrder(std::move(runs))) {
        hb_buffer_clear_contents(buffer.get());
        // The whole line goes in as context, so that letters join across the runs' edges.
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(line.data()),
                            static_cast<int>(line.size()), static_cast<unsigned>(run.begin),
                            static_cast<int>(run.end - run.begin));
        hb_buffer_set_direction(buffer.get(), run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), run.script);
        hb_buffer_set_language(buffer.get(), hb_language_get_default());
        const FontSet::Font& font = fonts.At(fontAt[run.begin]);
        hb_shape(font.shaper, buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        for (unsigned i = 0; i < count; ++i) {
            const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / font.em;
            if (positions[i].x_advance == 0 && std::abs(offset.y) > kFarthestMarkEms) {
                if (piles.empty()) piles = PilesOf(line, shaped.clusters);
                if (piles[std::ranges::upper_bound(shaped.clusters, infos[i].cluster) -
                          shaped.clusters.begin() - 1])
                    continue;
            }
            VerticalInk ink = InkOf(fontAt[run.begin], infos[i].codepoint);
            ink = {ink.bottom + offset.y, ink.top + offset.y};
            shaped.glyphs.push_back({fontAt[run.begin], infos[i].codepoint, infos[i].cluster, offset,
                                     static_cast<float>(positions[i].x_advance) / font.em, ink,
                                     run.level % 2 == 1});
        }
    }
    return shaped;
}

bool Fonts::ListFallbacksAhead() {
    return FontSet::Get().ListAhead();
}

RenderedGlyph Fonts::Render(const GlyphKey& key) {
    const FontSet::Font& font = FontSet::Get().At(key.font);
    FT_Face face = font.face;
    if (font.isColor) {
        if (FT_Load_Glyph(face, key.glyph, FT_LOAD_COLOR) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_BITMAP ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || face->glyph->bitmap.width == 0)
            return {};
        // The colour font holds pictures at one size only, larger than text is shown here.
        const float scale = static_cast<float>(key.pixelSize * FontSet::kUnitsPerPixel) / font.em;
        const Bitmap strike = FromColor(face->glyph->bitmap);
        const Pixels size = glm::max(Pixels(1), Pixels(glm::round(Vec2(strike.size) * scale)));
        const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - strike.size.y);
        return {strike.Resized(size), Pixels(glm::round(corner * scale)), true};
    }
    FT_Outline* outline = LoadOutline(font, key.glyph);
    if (!outline) return {};
    const FT_Fixed scale = FT_DivFix(key.pixelSize, FontSet::kShapingSize);
    const FT_Matrix toPixelSize{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &toPixelSize);
    FT_Outline_Translate(outline, key.phase * FontSet::kUnitsPerPixel / GlyphKey::kPhases, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const Bitmap bitmap = FromCoverage(face->glyph->bitmap);
    return {bitmap, {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y}};
}

}  // namespace tuppo
