#include "engine/text/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <raqm.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>

namespace tuppo {
namespace {

/// Text is shaped at one size, so that its layout does not depend on the window.
constexpr int kShapingSize = 256;
constexpr float kEm = kShapingSize * 64;
/// No script moves a mark this far, but a name that piles them up would write over the rows around it.
constexpr float kFarthestMark = 0.8F * kEm;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr std::array kFamilies = {"Quicksand", "Loma", "WenQuanYi Micro Hei", "DejaVu Sans"};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The fonts opened so far. It lives for the process.
class FontSet {
public:
    FontSet() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    }

    FT_Face Face(int font) const { return fonts.at(font).face; }
    bool IsBold(int font) const { return fonts.at(font).isBold; }
    bool Has(int font, char32_t character) const { return FT_Get_Char_Index(Face(font), character) != 0; }

    int FontFor(char32_t character) {
        const auto [entry, isNew] = fontOfCharacter.try_emplace(character, 0);
        if (isNew) entry->second = Search(character);
        return entry->second;
    }

private:
    struct Font {
        std::string file;
        FT_Face face;
        bool isBold;
    };

    int Search(char32_t character) {
        for (std::size_t i = 0; i < kFamilies.size(); ++i) {
            if (i == preferred.size()) preferred.push_back(Match(kFamilies[i], 0));
            if (Has(preferred[i], character)) return preferred[i];
        }
        // Asking the system takes milliseconds, and a name from a server could ask thousands of times.
        if (systemSearchesLeft-- <= 0) return preferred[0];
        const int found = Match("sans-serif", character);
        return Has(found, character) ? found : preferred[0];
    }

    int Match(const char* family, char32_t character) {
        const std::string name =
            std::string(family) + ":bold:outline=true:color=false" +
            (character ? fmt::format(":charset={:x}", static_cast<unsigned>(character)) : "");
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            throw std::runtime_error("no font is installed");
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        return Open(reinterpret_cast<const char*>(file), index);
    }

    int Open(const std::string& file, int index) {
        const auto known = std::ranges::find(fonts, file, &Font::file);
        if (known != fonts.end()) return static_cast<int>(known - fonts.begin());
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0)
            throw std::runtime_error("cannot open the font " + file);
        FT_Set_Pixel_Sizes(face, 0, kShapingSize);
        fonts.push_back({file, face, (face->style_flags & FT_STYLE_FLAG_BOLD) != 0});
        return static_cast<int>(fonts.size()) - 1;
    }

    FT_Library library = nullptr;
    std::vector<Font> fonts;
    std::vector<int> preferred;
    std::map<char32_t, int> fontOfCharacter;
    int systemSearchesLeft = 256;
};

FontSet& TheFonts() {
    static FontSet& fonts = *new FontSet;
    return fonts;
}

/// Combining marks and joiners stay in the font of the letter they belong to.
bool FollowsItsBase(char32_t character) {
    return (character >= 0x300 && character <= 0x36F) || character == 0x200C || character == 0x200D;
}

Bitmap ToBitmap(const FT_Bitmap& coverage) {
    Bitmap bitmap(Pixels(coverage.width, coverage.rows));
    auto pixel = bitmap.pixels.begin();
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x)
            *pixel++ = coverage.buffer[y * coverage.pitch + x] * 0x01010101U;
    }
    return bitmap;
}

}  // namespace

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line) {
    if (line.empty()) return {};
    FontSet& fonts = TheFonts();
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), reinterpret_cast<const std::uint32_t*>(line.data()), line.size());

    std::vector<int> fontAt;
    for (const char32_t character : line) {
        const bool stays =
            !fontAt.empty() && FollowsItsBase(character) && fonts.Has(fontAt.back(), character);
        fontAt.push_back(stays ? fontAt.back() : fonts.FontFor(character));
        raqm_set_freetype_face_range(shaper.get(), fonts.Face(fontAt.back()), fontAt.size() - 1, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        if (glyph.x_advance == 0 && static_cast<float>(std::abs(glyph.y_offset)) > kFarthestMark) continue;
        shaped.push_back({fontAt.at(glyph.cluster), glyph.index, glyph.cluster,
                          Vec2(glyph.x_offset, glyph.y_offset) / kEm,
                          static_cast<float>(glyph.x_advance) / kEm});
    }
    return shaped;
}

RenderedGlyph Fonts::Render(const GlyphKey& key) {
    FT_Face face = TheFonts().Face(key.font);
    if (FT_Load_Glyph(face, key.glyph, kLoadFlags) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};

    FT_Outline* outline = &face->glyph->outline;
    // A light fallback font would look frail beside the game's bold one.
    if (!TheFonts().IsBold(key.font)) FT_Outline_Embolden(outline, static_cast<FT_Pos>(kEm / 32));
    const FT_Fixed scale = FT_DivFix(key.pixelSize, kShapingSize);
    const FT_Matrix toPixelSize{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &toPixelSize);
    FT_Outline_Translate(outline, key.phase * 64 / GlyphKey::kPhases, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const Bitmap bitmap = ToBitmap(face->glyph->bitmap);
    return {bitmap, {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y}};
}

}  // namespace tuppo
