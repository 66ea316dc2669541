/*
 * Chooses a font for a piece of text and opens font files as they are chosen. Covering walks the
 * candidates in order of preference, and Candidate lengthens that list on demand, first with the
 * game's families and then with the system's fonts. Open turns the chosen candidate into an entry
 * of `fonts`, whose index is the number that callers keep; entries are not removed, so a number
 * stays valid. Choices and empty-box tests are remembered, because the same text and glyphs are
 * asked about repeatedly.
 */
#include "engine/text/FontSet.h"

#include <hb-ft.h>
#include FT_OUTLINE_H

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/text/Graphemes.h"

namespace tuppo {
namespace {

/// The game's own font, then those that drew its languages before any other was needed.
constexpr std::array kFamilies = {"Quicksand", "Loma", "WenQuanYi Micro Hei", "DejaVu Sans"};
/// Bold outlines to stand beside the game's font; colour comes from the emoji font alone.
constexpr const char* kTextFontKind = ":bold:outline=true:color=false";
constexpr std::string_view kEmojiFamily = "Noto Color Emoji";
constexpr const char* kEmojiPattern = "Noto Color Emoji:color=true";
/// The family that the rest of the system's fonts are sorted behind, best first.
constexpr const char* kSystemFonts = "sans-serif";
/// Bounds what a stream of different names can make the font choice remember.
constexpr std::size_t kMostRememberedChoices = 8192;
constexpr std::size_t kLongestRememberedText = 64;
constexpr std::size_t kMostReportedCharacters = 256;

using FontList = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

/// What fontconfig is asked for to draw text in a family.
std::string TextFont(std::string_view family) {
    return std::string(family).append(kTextFontKind);
}

}  // namespace

FontSet& FontSet::Get() {
    static FontSet& fonts = *new FontSet;
    return fonts;
}

FontSet::FontSet() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
}

bool FontSet::Draws(int font, char32_t character) {
    const unsigned glyph = FT_Get_Char_Index(At(font).face, character);
    return glyph != 0 && !IsEmptyBox(font, glyph);
}

std::optional<int> FontSet::Covering(std::u32string_view characters, bool asEmoji) {
    // The last character tells the two requests apart: the same text wanted as an emoji and as
    // plain text can get different fonts. A failed search is remembered too, as nullopt.
    const std::u32string key = std::u32string(characters) + (asEmoji ? U'\1' : U'\0');
    if (const auto known = choices.find(key); known != choices.end()) return known->second;
    std::u32string drawn;
    std::ranges::copy_if(characters, std::back_inserter(drawn), std::not_fn(Graphemes::IsIgnorable));
    // Until the system's fonts are listed nothing can be ruled out, so this is true. Afterwards
    // one character outside `listed` skips every unopened candidate, while open ones are still
    // asked for their glyphs.
    const bool isListed = !listed || std::ranges::all_of(drawn, [this](char32_t each) {
        return FcCharSetHasChar(listed, each);
    });
    std::optional<int> found = asEmoji ? ColorCovering(drawn) : std::nullopt;
    for (std::size_t i = 0; !found && Candidate(i); ++i) {
        if ((isListed || candidates[i].font) && CandidateDraws(i, drawn)) found = Open(i);
    }
    // Text that no outline font covers may still be drawn in colour. An emoji request has already
    // tried that font above.
    if (!found && !asEmoji) found = ColorCovering(drawn);
    if (choices.size() >= kMostRememberedChoices) choices.clear();
    if (characters.size() <= kLongestRememberedText) choices.emplace(key, found);
    return found;
}

int FontSet::ForCharacter(char32_t character, bool asEmoji) {
    if (const std::optional<int> font = Covering({&character, 1}, asEmoji)) return *font;
    // Open does not fill the candidate list itself, so Candidate runs first to match the game's
    // family.
    Candidate(0);
    return Open(0);
}

bool FontSet::FontDraws(int font, std::u32string_view characters) {
    return std::ranges::all_of(
        characters, [&](char32_t each) { return Graphemes::IsIgnorable(each) || Draws(font, each); });
}

bool FontSet::ListAhead() {
    if (hasSystemFonts) return false;
    // Each of the four families adds at most one candidate, at indexes 0 to 3, so asking for index
    // 4 matches them all and then lists the system's fonts.
    Candidate(kFamilies.size());
    return true;
}

void FontSet::Report(char32_t character) {
    if (reported.size() >= kMostReportedCharacters || !reported.insert(character).second) return;
    Log::Warning("No font has a glyph for U+{:04X}", static_cast<unsigned>(character));
    if (reported.size() == kMostReportedCharacters)
        Log::Warning("Further characters without a glyph go unreported");
}

const FontSet::Known* FontSet::Candidate(std::size_t i) {
    // A family that is not installed matches some other font, perhaps one listed already.
    while (i >= candidates.size() && familiesMatched < kFamilies.size()) {
        // The count goes up even when Add takes nothing, for a duplicate say, so the loop ends
        // after the last family.
        const Pattern match = Match(TextFont(kFamilies[familiesMatched++]));
        Add(match.get());
    }
    if (i >= candidates.size() && !hasSystemFonts) AddSystemFonts();
    return i < candidates.size() ? &candidates[i] : nullptr;
}

bool FontSet::CandidateDraws(std::size_t i, std::u32string_view characters) {
    const Known& known = candidates[i];
    // An open font is asked for its real glyphs, which exposes empty boxes; an unopened one is
    // judged by fontconfig's character set, without touching its file.
    if (known.font) return FontDraws(*known.font, characters);
    return std::ranges::all_of(characters,
                               [&](char32_t each) { return FcCharSetHasChar(known.characters, each); });
}

std::optional<int> FontSet::ColorCovering(std::u32string_view characters) {
    // Unset means not yet looked for, and -1 means looked for and absent, so a failed search is
    // not repeated.
    if (!emoji) emoji = OpenEmoji();
    if (*emoji < 0 || !FontDraws(*emoji, characters)) return std::nullopt;
    return *emoji;
}

FontSet::Pattern FontSet::Wanted(const std::string& name) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
}

FontSet::Pattern FontSet::Match(const std::string& name) {
    const Pattern wanted = Wanted(name);
    FcResult result{};
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    if (!match) throw std::runtime_error("no font is installed");
    return match;
}

void FontSet::Add(FcPattern* pattern) {
    FcChar8* file = nullptr;
    FcCharSet* characters = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch)
        return;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    // The string belongs to the pattern, which its owner frees later, so the path is copied here
    // and the character set gets a reference of its own below.
    const std::string path = reinterpret_cast<const char*>(file);
    if (std::ranges::any_of(candidates, [&](const Known& known) { return known.file == path; })) return;
    candidates.push_back({path, index, FcCharSetCopy(characters), std::nullopt});
}

void FontSet::AddSystemFonts() {
    // Set before the work, so that a failed sort is not tried again at each search.
    hasSystemFonts = true;
    const Pattern wanted = Wanted(TextFont(kSystemFonts));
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
        const bool isPlain = std::ranges::none_of(std::array{"Serif", "Mono", "Math"}, [&](const char* kind) {
            return name.find(kind) != name.npos;
        });
        (isPlain ? plain : others).push_back(pattern);
    }
    // Both groups keep fontconfig's order, but a family such as DejaVu Serif comes after all the
    // plain ones.
    for (FcPattern* pattern : plain) Add(pattern);
    for (FcPattern* pattern : others) Add(pattern);
    listed = FcCharSetCreate();
    for (const Known& known : candidates) FcCharSetMerge(listed, known.characters, nullptr);
}

int FontSet::OpenEmoji() {
    const Pattern match = Match(kEmojiPattern);
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    // Fontconfig answers with its nearest font when the wanted one is absent, so the family has to
    // be compared.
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
    // The size must be selected before this, because HarfBuzz takes its scale from the face as it
    // is now.
    hb_font_t* shaper = hb_ft_font_create_referenced(face);
    hb_ft_font_set_load_flags(shaper, FT_LOAD_COLOR);
    // `y_ppem` is already in 64ths of a pixel, so a strike of 100 pixels gives an em of 6400. The
    // empty box stays unset, so any glyph but 0 counts as drawn in this font.
    fonts.push_back({reinterpret_cast<const char*>(file), face, true, true,
                     static_cast<float>(face->available_sizes[0].y_ppem), shaper});
    return static_cast<int>(fonts.size()) - 1;
}

int FontSet::Open(std::size_t candidate) {
    Known& known = candidates.at(candidate);
    if (known.font) return *known.font;
    FT_Face face = nullptr;
    if (FT_New_Face(library, known.file.c_str(), known.index, &face) != 0)
        throw std::runtime_error("cannot open the font " + known.file);
    FT_Set_Pixel_Sizes(face, 0, kShapingSize);
    hb_font_t* shaper = hb_ft_font_create_referenced(face);
    hb_ft_font_set_load_flags(shaper, kOutlineLoadFlags);
    fonts.push_back(
        {known.file, face, (face->style_flags & FT_STYLE_FLAG_BOLD) != 0, false, kShapingEm, shaper});
    known.font = static_cast<int>(fonts.size()) - 1;
    // Outline looks the face up by its number, so the entry has to be in `fonts` first. Glyph 0 is
    // what a font shows for a character it lacks.
    fonts.back().emptyBox = Outline(*known.font, 0);
    return *known.font;
}

bool FontSet::IsEmptyBox(int font, unsigned glyph) {
    const auto [entry, isNew] = boxes.try_emplace({font, glyph}, false);
    const std::optional<std::array<long, 6>>& box = At(font).emptyBox;
    // A blank glyph such as a space has no outline and so differs from the box: it counts as
    // drawn.
    if (isNew && box) entry->second = Outline(font, glyph) == box;
    return entry->second;
}

// Loads into the face's single glyph slot, so a glyph loaded earlier from the same face is
// overwritten. Unscaled loading gives whole font units, which can be compared exactly.
std::optional<std::array<long, 6>> FontSet::Outline(int font, unsigned glyph) {
    FT_Face face = At(font).face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        face->glyph->outline.n_points == 0)
        return std::nullopt;
    FT_BBox box{};
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const FT_Outline& outline = face->glyph->outline;
    return std::array<long, 6>{outline.n_points, outline.n_contours, box.xMin, box.yMin, box.xMax, box.yMax};
}

}  // namespace tuppo
