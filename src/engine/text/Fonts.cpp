#include "engine/text/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/text/Graphemes.h"

namespace tuppo {
namespace {

/// Text is shaped at one size, so that its layout does not depend on the window.
constexpr int kShapingSize = 256;
/// No script moves a mark this far, but a name that piles them up would write over the rows around it.
constexpr float kFarthestMarkEms = 0.8F;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
/// The game's own font, then those that drew its languages before any other was needed.
constexpr std::array kFamilies = {"Quicksand", "Loma", "WenQuanYi Micro Hei", "DejaVu Sans"};
constexpr std::string_view kEmojiFamily = "Noto Color Emoji";
constexpr const char* kEmojiPattern = "Noto Color Emoji:color=true";
/// The rest of the system's fonts, best first.
constexpr const char* kSystemFonts = "sans-serif:bold:outline=true:color=false";
/// Bounds what a stream of different names can make the font choice remember.
constexpr std::size_t kMostRememberedChoices = 8192;
constexpr std::size_t kLongestRememberedText = 64;
constexpr std::size_t kMostReportedCharacters = 256;
constexpr std::size_t kMostRememberedLines = 4096;
constexpr std::size_t kLongestRememberedLine = 256;

constexpr char32_t kVariationText = 0xFE0E;
constexpr char32_t kVariationEmoji = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontList = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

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

bool IsSpace(std::u32string_view cluster) {
    return std::ranges::all_of(cluster,
                               [](char32_t each) { return u_isUWhiteSpace(static_cast<UChar32>(each)); });
}

/// Common and inherited characters (spaces, digits, marks) belong to the script around them.
std::optional<UScriptCode> OwnScript(std::u32string_view characters) {
    for (const char32_t each : characters) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(each), &status);
        if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN)
            return script;
    }
    return std::nullopt;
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

/// The fonts known and opened so far. It lives for the process.
class FontSet {
public:
    struct Font {
        std::string file;
        FT_Face face = nullptr;
        bool isBold = false;
        bool isColor = false;
        /// The shaper's unit, an em in 26.6 pixels of the size the face is set to.
        float em = 0;
        /// Kept with the face, since making one reads the font's tables anew.
        hb_font_t* shaper = nullptr;
    };

    FontSet() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    }

    const Font& At(int font) const { return fonts.at(font); }

    /// Whether the font draws the character as more than its empty box.
    bool Draws(int font, char32_t character) {
        const unsigned glyph = FT_Get_Char_Index(At(font).face, character);
        return glyph != 0 && !IsEmptyBox(font, glyph);
    }

    /// The first font that draws every character of the text, if any does.
    std::optional<int> Covering(std::u32string_view characters, bool asEmoji) {
        const std::u32string key = std::u32string(characters) + (asEmoji ? U'\1' : U'\0');
        if (const auto known = choices.find(key); known != choices.end()) return known->second;
        std::optional<int> found = asEmoji ? ColorCovering(characters) : std::nullopt;
        for (std::size_t i = 0; !found && Candidate(i); ++i) {
            if (CandidateDraws(i, characters)) found = Open(i);
        }
        if (!found && !asEmoji) found = ColorCovering(characters);
        if (choices.size() >= kMostRememberedChoices) choices.clear();
        if (characters.size() <= kLongestRememberedText) choices.emplace(key, found);
        return found;
    }

    /// The first font that draws the character, or the game's own, whose empty box then shows.
    int ForCharacter(char32_t character, bool asEmoji) {
        if (const std::optional<int> font = Covering({&character, 1}, asEmoji)) return *font;
        Candidate(0);
        return Open(0);
    }

    bool FontDraws(int font, std::u32string_view characters) {
        return std::ranges::all_of(
            characters, [&](char32_t each) { return Graphemes::IsIgnorable(each) || Draws(font, each); });
    }

    /// Lists the system's fonts, opening none, if that has not been done. True when it was done now.
    bool ListAhead() {
        if (hasSystemFonts) return false;
        Candidate(kFamilies.size());
        return true;
    }

    /// Warns once of each character that the text shows as an empty box.
    void Report(char32_t character) {
        if (reported.size() >= kMostReportedCharacters || !reported.insert(character).second) return;
        Log::Warning("No font has a glyph for U+{:04X}", static_cast<unsigned>(character));
        if (reported.size() == kMostReportedCharacters)
            Log::Warning("Further characters without a glyph go unreported");
    }

private:
    /// A font that fontconfig knows of, opened once it is chosen.
    struct Known {
        std::string file;
        int index = 0;
        FcCharSet* characters = nullptr;
        std::optional<int> font;
    };

    /// The game's families come first, matched one by one as they are needed, then the rest.
    const Known* Candidate(std::size_t i) {
        // A family that is not installed matches some other font, perhaps one listed already.
        while (i >= candidates.size() && familiesMatched < kFamilies.size()) {
            const Pattern match =
                Match(std::string(kFamilies[familiesMatched++]) + ":bold:outline=true:color=false");
            Add(match.get());
        }
        if (i >= candidates.size() && !hasSystemFonts) AddSystemFonts();
        return i < candidates.size() ? &candidates[i] : nullptr;
    }

    bool CandidateDraws(std::size_t i, std::u32string_view characters) {
        const Known& known = candidates[i];
        if (known.font) return FontDraws(*known.font, characters);
        return std::ranges::all_of(characters, [&](char32_t each) {
            return Graphemes::IsIgnorable(each) || FcCharSetHasChar(known.characters, each);
        });
    }

    std::optional<int> ColorCovering(std::u32string_view characters) {
        if (!emoji) emoji = OpenEmoji();
        if (*emoji < 0 || !FontDraws(*emoji, characters)) return std::nullopt;
        return *emoji;
    }

    Pattern Match(const std::string& name) {
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
        if (!match) throw std::runtime_error("no font is installed");
        return match;
    }

    void Add(FcPattern* pattern) {
        FcChar8* file = nullptr;
        FcCharSet* characters = nullptr;
        int index = 0;
        if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch)
            return;
        FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
        const std::string path = reinterpret_cast<const char*>(file);
        if (std::ranges::any_of(candidates, [&](const Known& known) { return known.file == path; })) return;
        candidates.push_back({path, index, FcCharSetCopy(characters), std::nullopt});
    }

    /// Upright faces only; of two that cover the same, a sans-serif one suits the game's font better.
    void AddSystemFonts() {
        hasSystemFonts = true;
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kSystemFonts)), FcPatternDestroy);
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const FontList sorted(FcFontSort(nullptr, wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
        if (!sorted) return;
        std::vector<FcPattern*> plain, others;
        for (FcPattern* pattern : std::span(sorted->fonts, sorted->nfont)) {
            int slant = FC_SLANT_ROMAN;
            FcBool isColor = FcFalse;
            FcChar8* family = nullptr;
            FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
            FcPatternGetBool(pattern, FC_COLOR, 0, &isColor);
            if (slant != FC_SLANT_ROMAN || isColor ||
                FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch)
                continue;
            const std::string_view name = reinterpret_cast<const char*>(family);
            const bool isPlain =
                std::ranges::none_of(std::array{"Serif", "Mono", "Math"},
                                     [&](const char* kind) { return name.find(kind) != name.npos; });
            (isPlain ? plain : others).push_back(pattern);
        }
        for (FcPattern* pattern : plain) Add(pattern);
        for (FcPattern* pattern : others) Add(pattern);
    }

    int OpenEmoji() {
        const Pattern match = Match(kEmojiPattern);
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
            reinterpret_cast<const char*>(family) != kEmojiFamily ||
            FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            return -1;
        FT_Face face = nullptr;
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face) != 0) return -1;
        if (!FT_HAS_COLOR(face) || face->num_fixed_sizes == 0 || FT_Select_Size(face, 0) != 0) {
            FT_Done_Face(face);
            return -1;
        }
        hb_font_t* shaper = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(shaper, FT_LOAD_COLOR);
        fonts.push_back({reinterpret_cast<const char*>(file), face, true, true,
                         static_cast<float>(face->available_sizes[0].y_ppem), shaper});
        return static_cast<int>(fonts.size()) - 1;
    }

    int Open(std::size_t candidate) {
        Known& known = candidates.at(candidate);
        if (known.font) return *known.font;
        FT_Face face = nullptr;
        if (FT_New_Face(library, known.file.c_str(), known.index, &face) != 0)
            throw std::runtime_error("cannot open the font " + known.file);
        FT_Set_Pixel_Sizes(face, 0, kShapingSize);
        hb_font_t* shaper = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(shaper, kLoadFlags);
        fonts.push_back({known.file, face, (face->style_flags & FT_STYLE_FLAG_BOLD) != 0, false,
                         static_cast<float>(kShapingSize * 64), shaper});
        known.font = static_cast<int>(fonts.size()) - 1;
        return *known.font;
    }

    /// Some fonts map characters that they lack to a copy of their empty box.
    bool IsEmptyBox(int font, unsigned glyph) {
        const auto [entry, isNew] = boxes.try_emplace({font, glyph}, false);
        if (isNew && !At(font).isColor) {
            const auto box = Outline(font, 0);
            entry->second = box && Outline(font, glyph) == box;
        }
        return entry->second;
    }

    /// What tells two outlines apart: their points, contours and extent, in font units.
    std::optional<std::array<long, 6>> Outline(int font, unsigned glyph) {
        FT_Face face = At(font).face;
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0)
            return std::nullopt;
        FT_BBox box{};
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        const FT_Outline& outline = face->glyph->outline;
        return std::array<long, 6>{outline.n_points, outline.n_contours, box.xMin,
                                   box.yMin,         box.xMax,           box.yMax};
    }

    FT_Library library = nullptr;
    std::vector<Font> fonts;
    std::vector<Known> candidates;
    std::size_t familiesMatched = 0;
    bool hasSystemFonts = false;
    /// The colour font, or -1 when there is none.
    std::optional<int> emoji;
    std::unordered_map<std::u32string, std::optional<int>> choices;
    std::map<std::pair<int, unsigned>, bool> boxes;
    std::set<char32_t> reported;
};

FontSet& TheFonts() {
    static FontSet& fonts = *new FontSet;
    return fonts;
}

/// One font for each character of the line: a run of one script keeps one font where one covers it
/// all, so that its letters join and its conjuncts form, and otherwise each cluster finds its own.
std::vector<int> ChooseFonts(std::u32string_view line) {
    FontSet& fonts = TheFonts();
    const std::vector<std::size_t> bounds = Graphemes::Boundaries(line);
    std::vector<int> fontAt(line.size());
    const auto cluster = [&](std::size_t i) { return line.substr(bounds[i], bounds[i + 1] - bounds[i]); };
    const auto assign = [&](std::size_t first, std::size_t last, int font) {
        std::fill(fontAt.begin() + static_cast<std::ptrdiff_t>(bounds[first]),
                  fontAt.begin() + static_cast<std::ptrdiff_t>(bounds[last]), font);
    };
    // A cluster that no font draws whole is split, so that only what no font has shows as a box; a
    // joiner or selector stays with the character before it.
    const auto assignApart = [&](std::size_t each, bool asEmoji) {
        for (std::size_t i = bounds[each]; i < bounds[each + 1]; ++i) {
            fontAt[i] = Graphemes::IsIgnorable(line[i]) && i > bounds[each]
                            ? fontAt[i - 1]
                            : fonts.ForCharacter(line[i], asEmoji);
        }
    };

    for (std::size_t first = 0; first + 1 < bounds.size();) {
        if (IsEmoji(cluster(first))) {
            if (const std::optional<int> font = fonts.Covering(cluster(first), true)) {
                assign(first, first + 1, *font);
            } else {
                assignApart(first, true);
            }
            ++first;
            continue;
        }
        // A space between two scripts takes the game's font, whose spaces are not as wide as some.
        if (IsSpace(cluster(first))) {
            if (const std::optional<int> font = fonts.Covering(cluster(first), false)) {
                assign(first, first + 1, *font);
            } else {
                assignApart(first, false);
            }
            ++first;
            continue;
        }
        std::optional<UScriptCode> script = OwnScript(cluster(first));
        std::size_t last = first + 1;
        for (; last + 1 < bounds.size() && !IsEmoji(cluster(last)); ++last) {
            const std::optional<UScriptCode> next = OwnScript(cluster(last));
            if (script && next && *next != *script) break;
            if (!script) script = next;
        }
        while (last > first + 1 && IsSpace(cluster(last - 1))) --last;
        const std::u32string_view run = line.substr(bounds[first], bounds[last] - bounds[first]);
        if (const std::optional<int> font = fonts.Covering(run, false)) {
            assign(first, last, *font);
            first = last;
            continue;
        }
        // Staying in the font of the cluster before keeps a word in one face as far as it can.
        for (std::optional<int> previous; first < last; ++first) {
            const std::u32string_view each = cluster(first);
            int font = previous && fonts.FontDraws(*previous, each) ? *previous : -1;
            if (font < 0) font = fonts.Covering(each, false).value_or(-1);
            if (font < 0) {
                assignApart(first, false);
                font = fontAt[bounds[first]];
            } else {
                assign(first, first + 1, font);
            }
            previous = font;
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
    if (line.empty()) return {};
    FontSet& fonts = TheFonts();
    const std::vector<int> fontAt = ChooseFonts(line);
    ShapedLine shaped;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (Graphemes::IsIgnorable(line[i]) || fonts.Draws(fontAt[i], line[i])) continue;
        ++shaped.missing;
        fonts.Report(line[i]);
    }

    const std::vector<hb_script_t> scripts = ScriptsOf(line);
    const std::vector<FriBidiLevel> levels = LevelsOf(line);
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (runs.empty() || fontAt[i] != fontAt[runs.back().begin] || levels[i] != runs.back().level ||
            scripts[i] != runs.back().script)
            runs.push_back({i, i, levels[i], scripts[i]});
        runs.back().end = i + 1;
    }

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
            if (positions[i].x_advance == 0 && std::abs(offset.y) > kFarthestMarkEms) continue;
            shaped.glyphs.push_back({fontAt[run.begin], infos[i].codepoint, infos[i].cluster, offset,
                                     static_cast<float>(positions[i].x_advance) / font.em,
                                     run.level % 2 == 1});
        }
    }
    return shaped;
}

bool Fonts::ListFallbacksAhead() {
    return TheFonts().ListAhead();
}

RenderedGlyph Fonts::Render(const GlyphKey& key) {
    const FontSet::Font& font = TheFonts().At(key.font);
    FT_Face face = font.face;
    if (font.isColor) {
        if (FT_Load_Glyph(face, key.glyph, FT_LOAD_COLOR) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_BITMAP ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || face->glyph->bitmap.width == 0)
            return {};
        // The colour font holds pictures at one size only, larger than text is shown here.
        const float scale = static_cast<float>(key.pixelSize) * 64 / font.em;
        const Bitmap strike = FromColor(face->glyph->bitmap);
        const Pixels size = glm::max(Pixels(1), Pixels(glm::round(Vec2(strike.size) * scale)));
        const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - strike.size.y);
        return {strike.Resized(size), Pixels(glm::round(corner * scale)), true};
    }
    if (FT_Load_Glyph(face, key.glyph, kLoadFlags) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};

    FT_Outline* outline = &face->glyph->outline;
    // A light fallback font would look frail beside the game's bold one.
    if (!font.isBold) FT_Outline_Embolden(outline, static_cast<FT_Pos>(kShapingSize * 64 / 32));
    const FT_Fixed scale = FT_DivFix(key.pixelSize, kShapingSize);
    const FT_Matrix toPixelSize{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &toPixelSize);
    FT_Outline_Translate(outline, key.phase * 64 / GlyphKey::kPhases, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const Bitmap bitmap = FromCoverage(face->glyph->bitmap);
    return {bitmap, {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y}};
}

}  // namespace tuppo
