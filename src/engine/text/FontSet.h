#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tuppo {

/// The fonts known and opened so far: the game's own families first, then every other font that
/// fontconfig lists, each opened when first chosen. Fonts are numbered in the order they were opened.
/// It lives for the process. Main thread.
class FontSet {
public:
    /// Text is shaped at one size, so that its layout does not depend on the window.
    static constexpr int kShapingSize = 256;
    /// FreeType and HarfBuzz count pixels in 64ths.
    static constexpr int kUnitsPerPixel = 64;
    /// An em in those units at the shaping size.
    static constexpr float kShapingEm = kShapingSize * kUnitsPerPixel;
    /// Outlines unhinted, as they are scaled after shaping, and never a font's own small bitmaps.
    static constexpr FT_Int32 kOutlineLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

    static FontSet& Get();

    struct Font {
        std::string file;
        FT_Face face = nullptr;
        bool isBold = false;
        bool isColor = false;
        /// The shaper's unit, an em in 26.6 pixels of the size the face is set to.
        float em = 0;
        /// Kept with the face, since making one reads the font's tables anew.
        hb_font_t* shaper = nullptr;
        /// What tells the font's empty box apart, when it has one to compare with.
        std::optional<std::array<long, 6>> emptyBox;
    };

    const Font& At(int font) const { return fonts.at(font); }

    /// Whether the font draws the character as more than its empty box.
    bool Draws(int font, char32_t character);

    /// The first font that draws every character of the text, if any does.
    std::optional<int> Covering(std::u32string_view characters, bool asEmoji);

    /// The first font that draws the character, or the game's own, whose empty box then shows.
    int ForCharacter(char32_t character, bool asEmoji);

    /// Whether the font draws every character of the text that needs drawing.
    bool FontDraws(int font, std::u32string_view characters);

    /// Lists the system's fonts, opening none, if that has not been done. True when it was done now.
    bool ListAhead();

    /// Warns once of each character that the text shows as an empty box.
    void Report(char32_t character);

private:
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

    /// A font that fontconfig knows of, opened once it is chosen.
    struct Known {
        std::string file;
        int index = 0;
        FcCharSet* characters = nullptr;
        std::optional<int> font;
    };

    /// The game's families come first, matched one by one as they are needed, then the rest.
    const Known* Candidate(std::size_t i);

    /// `characters` are those that need drawing, without the invisible ones.
    bool CandidateDraws(std::size_t i, std::u32string_view characters);

    std::optional<int> ColorCovering(std::u32string_view characters);

    /// The pattern that fontconfig matches a name such as "sans-serif:bold" with, defaults filled in.
    static Pattern Wanted(const std::string& name);
    Pattern Match(const std::string& name);

    void Add(FcPattern* pattern);

    /// Upright faces only; of two that cover the same, a sans-serif one suits the game's font better.
    void AddSystemFonts();

    int OpenEmoji();

    int Open(std::size_t candidate);

    /// Some fonts map characters that they lack to a copy of their empty box.
    bool IsEmptyBox(int font, unsigned glyph);

    /// What tells two outlines apart: their points, contours and extent, in font units.
    std::optional<std::array<long, 6>> Outline(int font, unsigned glyph);

    FontSet();

    FT_Library library = nullptr;
    std::vector<Font> fonts;
    std::vector<Known> candidates;
    std::size_t familiesMatched = 0;
    bool hasSystemFonts = false;
    /// Every character that some listed font has, once the system's fonts are listed: a character outside
    /// it rules out every font not yet open at once, where a stream of strange names would otherwise ask
    /// hundreds of fonts about each new character.
    FcCharSet* listed = nullptr;
    /// The colour font, or -1 when there is none.
    std::optional<int> emoji;
    std::unordered_map<std::u32string, std::optional<int>> choices;
    std::map<std::pair<int, unsigned>, bool> boxes;
    std::set<char32_t> reported;
};

}  // namespace tuppo
