#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/text/Graphemes.h"
#include "engine/ui/Text.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

/// Players' names come from everywhere, and each must show whole.
class NamesTest : public EngineTest {
protected:
    Text& ShowText(std::string_view name, std::string_view attributes = "", int width = 700) {
        auto& text =
            Build(fmt::format("<text size='{} 100' fontSize='40' {}/>", width, attributes)).Get<Text>();
        text.SetText(name);
        return text;
    }

    /// The glyphs of the text as it is drawn, without the ellipsis.
    static std::vector<unsigned> GlyphsBeforeTheEllipsis(const Text& text) {
        const ArrangedText arranged = text.Arrange();
        std::vector<unsigned> glyphs;
        for (const PlacedGlyph& placed : arranged.glyphs) glyphs.push_back(placed.shaped.glyph);
        if (arranged.isCut) glyphs.pop_back();
        return glyphs;
    }

    /// As tall as a place that shows a name, and as wide as any name here needs.
    Text& ShowInPlace(std::string_view name, float height, float fontSize) {
        auto& text = Build(fmt::format("<text size='2000 {}' fontSize='{}' align='left' wrap='false'/>",
                                       height, fontSize))
                         .Get<Text>();
        text.SetText(name);
        return text;
    }

    /// A name's ink may reach a quarter of an em past the top and the bottom of its box, and no farther;
    /// InkOf may add a pixel.
    static Rect PlaceOf(const Text& text) {
        const Rect box = text.GetNode().WorldRect();
        const Vec2 spill(0, text.Format().fontSize * (0.25F + 1.F / kInkPixelsPerEm));
        return {box.min - spill, box.max + spill};
    }

    static ::testing::AssertionResult IsInside(const Rect& ink, const Rect& place) {
        if (place.Contains(ink.min) && place.Contains(ink.max)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << fmt::format("the ink from {} to {} leaves the place from {} to {}", ink.min.y, ink.max.y,
                              place.min.y, place.max.y);
    }

    Bitmap Shoot() {
        screen.Shot(folder / "shot.png");
        return Bitmap::Decode(ReadFile(folder / "shot.png").value()).value();
    }
};

TEST_F(NamesTest, EveryScriptAndEmojiFindsItsGlyphs) {
    for (const char* name : {"Łukasz Żółć Ǆemal",
                             "Ελένη",
                             "Дмитрий",
                             "Արամ",
                             "ნინო",
                             "דוד",
                             "پاکستان ٹیم",
                             "क्षत्रिय",
                             "সৌমিত্র",
                             "ਪੰਜਾਬੀ",
                             "ગુજરાતી",
                             "ଓଡ଼ିଆ",
                             "தமிழ்",
                             "శ్రీనివాస్",
                             "ಕನ್ನಡ",
                             "മലയാളം",
                             "ශ්‍රී ලංකා",
                             "สมชาย",
                             "ສະບາຍດີ",
                             "ខ្មែរ",
                             "မြန်မာ",
                             "བོད་ཡིག",
                             "ሰላም",
                             "𠮟𡈽龍",
                             "さくら",
                             "김민준",
                             "Nguyễn Thị Ánh",
                             "★♫☂",
                             "علي 👋🏾"}) {
        const ShapedLine shaped = Fonts::Shape(DecodeUtf8(name));
        EXPECT_EQ(shaped.missing, 0) << name;
        for (const ShapedGlyph& glyph : shaped.glyphs) EXPECT_NE(glyph.glyph, 0) << name;
        EXPECT_EQ(ShowText(name).Arrange().missing, 0) << name;
    }
}

TEST_F(NamesTest, ASequenceIsOneGlyphOfOneFont) {
    for (const char32_t* sequence : {U"👨‍👩‍👧", U"👩🏽‍🚀", U"👍🏽", U"🇰🇷",
                                     U"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
                                     U"1️⃣", U"❤️", U"क्ष"}) {
        const ShapedLine shaped = Fonts::Shape(sequence);
        ASSERT_THAT(shaped.glyphs, ::testing::SizeIs(1)) << EncodeUtf8(sequence);
        EXPECT_NE(shaped.glyphs[0].glyph, 0) << EncodeUtf8(sequence);
    }
    // A text presentation selector asks for the plain glyph, which comes from another font.
    EXPECT_NE(Fonts::Shape(U"❤\uFE0E").glyphs.at(0).font, Fonts::Shape(U"❤\uFE0F").glyphs.at(0).font);
}

TEST_F(NamesTest, AnOddSymbolOrMarkLeavesTheRestOfANameInItsFont) {
    const int gameFont = Fonts::Shape(U"A").glyphs.at(0).font;
    for (const char32_t* name : {U"Zoë ★", U"Ann ❤ Bo", U"Mary a\u0330 Jones"}) {
        const std::u32string_view line(name);
        for (const ShapedGlyph& glyph : Fonts::Shape(line).glyphs) {
            const char32_t character = line.at(glyph.cluster);
            const bool isOdd =
                character == U'★' || character == U'❤' || line.substr(glyph.cluster, 2) == U"a\u0330";
            EXPECT_NE(glyph.glyph, 0) << EncodeUtf8(name);
            EXPECT_EQ(glyph.font == gameFont, !isOdd) << EncodeUtf8(name) << " at " << glyph.cluster;
        }
    }
    // Arabic letters join only within one font, so the whole word moves for a letter that the first lacks.
    const ShapedLine urdu = Fonts::Shape(U"پاکستان ٹیم");
    EXPECT_THAT(urdu.glyphs, ::testing::Each(::testing::Field(&ShapedGlyph::font, urdu.glyphs.at(0).font)));
}

TEST_F(NamesTest, ACharacterThatNoFontHasIsCountedAndReportedOnce) {
    Text& text = ShowText("a\uE000b\u0378\u0378\U0010FFFD");
    EXPECT_EQ(text.Arrange().missing, 4);
    EXPECT_EQ(Fonts::Shape(U"\u0378").missing, 1);
    EXPECT_EQ(CountLogged("U+0378"), 1);
    EXPECT_EQ(CountLogged("U+E000"), 1);
    // Only what is drawn counts: a cut leaves the rest out.
    Text& cut = ShowText(std::string(200, 'W') + "\uE000");
    EXPECT_TRUE(cut.Arrange().isCut);
    EXPECT_EQ(cut.Arrange().missing, 0);
}

TEST_F(NamesTest, EmojiKeepTheirOwnColoursInPlainAndOutlinedText) {
    for (const char* attributes : {"", "outlineWidth='3' outlineColor='#000000'"}) {
        Build("<image anchor='fill' color='#FFFFFF'/>");
        ShowText("😀", fmt::format("color='#0000FF' {}", attributes));
        const Bitmap shot = Shoot();
        // The grinning face is yellow, which no shade of the text's blue could give.
        const auto isYellow = [](std::uint32_t pixel) {
            const int red = pixel & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel >> 16 & 0xFF;
            return red > 200 && green > 150 && blue < 100;
        };
        EXPECT_GT(std::ranges::count_if(shot.pixels, isYellow), 100) << attributes;
    }
}

TEST_F(NamesTest, ACutNeverSplitsWhatAReaderSeesAsOne) {
    // Two regional indicators that name no country are two glyphs, and still one cluster.
    for (const char* cluster :
         {"e\u0301", "क्ष", "👨‍👩‍👧", "🇰🇷", "👍🏽", "1️⃣", "\U0001F1E6\U0001F1E6"}) {
        std::string name;
        for (int i = 0; i < 40; ++i) name += cluster;
        const std::vector<unsigned> whole = GlyphsBeforeTheEllipsis(ShowText(cluster));
        // The width moves the cut over every place in a cluster.
        for (int width = 300; width < 360; width += 7) {
            const Text& text = ShowText(name, "smallestScale='1' wrap='false'", width);
            const std::vector<unsigned> shown = GlyphsBeforeTheEllipsis(text);
            ASSERT_TRUE(text.Arrange().isCut) << cluster;
            ASSERT_FALSE(shown.empty()) << cluster;
            ASSERT_EQ(shown.size() % whole.size(), 0) << cluster << " in " << width;
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ(shown[i], whole[i % whole.size()]) << cluster;
        }
    }
}

TEST_F(NamesTest, HostileNamesAreDrawnOrCountedAsMissing) {
    std::string marks = "a";
    for (int i = 0; i < 500; ++i) marks += "\u0301";
    std::string longName;
    for (int i = 0; i < 10'000; ++i) longName += i % 7 ? "ab" : "🇰🇷";
    const std::pair<std::string, int> cases[] = {
        {"\xED\xA0\x80 a lone surrogate", 0},
        {"\U0001F1F0 a lone regional indicator", 0},
        {"\U0001F3FD a lone skin tone, and one after a letter: a\U0001F3FD", 0},
        {marks, 0},
        {longName, 0},
        {"שלום 😀 עולם abc 👨‍👩‍👧 مرحبا", 0},
        {"unassigned \u0378 and private \uE000\U000F0000", 3},
    };
    for (const auto& [name, missing] : cases) {
        const ArrangedText arranged = ShowText(name).Arrange();
        EXPECT_EQ(arranged.missing, missing) << name.substr(0, 40);
        EXPECT_FALSE(arranged.glyphs.empty()) << name.substr(0, 40);
    }
}

TEST_F(NamesTest, EveryLetterOfADeepStackIsDrawnInsideItsPlaceRaisedOrSmaller) {
    // With the glyphs that the fonts form for each, and whether it is drawn smaller in the box of a name in
    // the match list. Each rises first, but no higher than an accented capital stands.
    const std::tuple<const char*, std::size_t, bool> names[] = {
        // A Sanskrit stack in Tibetan, four letters one under another and a vowel, then with a nasal sign
        {"ཀྵྨྱཱ", 3, true},
        {"ཀྵྨྱཱཾ", 4, true},
        // Javanese, whose signs hang deep below its letters
        {"ꦱꦸꦒꦶꦪꦺꦴ", 7, true},
        // Tibetan with a vowel below a stack: the first keeps its size by rising
        {"སྒྲུབ", 2, false},
        {"བློ་བཟང་རྒྱུད", 9, true},
    };
    const float capital = InkOf(ShowInPlace("Ǻ", 42, 31)).max.y;
    for (const auto& [name, glyphs, isSmaller] : names) {
        const Text& text = ShowInPlace(name, 42, 31);
        const ArrangedText arranged = text.Arrange();
        EXPECT_EQ(arranged.glyphs.size(), glyphs) << name;
        EXPECT_EQ(arranged.missing, 0) << name;
        EXPECT_FALSE(arranged.isCut) << name;
        EXPECT_EQ(arranged.fontSize < 31, isSmaller) << name;
        EXPECT_GT(arranged.fontSize, 31 * 0.6F) << name;
        EXPECT_TRUE(IsInside(InkOf(text), PlaceOf(text))) << name;
        EXPECT_LE(InkOf(text).max.y, capital + 1.F / Canvas::PixelsPerUnit()) << name;
    }
}

TEST_F(NamesTest, NamesThatStandOnTheirLineKeepTheirSizeInEveryPlace) {
    const char* names[] = {"Łukasz Żółć", "Ǻsa Ångström", "Nguyễn Thị Ánh", "Nguye\u0302\u0303n Ê\u0323",
                           "ปั้น ญี่ปุ่น",      "ฤทัย ฎุ",        "مُحَمَّد عَلِيّ",       "בְּרֵאשִׁ֖ית מֹשֶׁה",
                           "ကျွန်ုပ်",        "အောင်ဆန်းစုကြည်",  "བསྟན་འཛིན་རྒྱ་མཚོ",   "ལྷ་མོ",
                           "བཀྲ་ཤིས་བདེ་ལེགས"};
    // The height and font size of the name on the podium, in the match list, in the top list and on the card.
    const std::pair<float, float> places[] = {{34, 26}, {42, 31}, {42, 30}, {60, 42}};
    for (const auto& [height, fontSize] : places) {
        for (const char* name : names) {
            const Text& text = ShowInPlace(name, height, fontSize);
            EXPECT_EQ(text.Arrange().fontSize, fontSize) << name << " in " << height;
            EXPECT_TRUE(IsInside(InkOf(text), PlaceOf(text))) << name << " in " << height;
        }
    }
}

TEST_F(NamesTest, APileOfMarksStaysInsideItsPlace) {
    const auto repeated = [](std::string_view part, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += part;
        return text;
    };
    // Eight letters under one, the most that are drawn whatever their depth, and then piles of them.
    const std::string stack = "ཀྐྑྒྒྷྔྕྖྗ";
    const std::string names[] = {
        "a" + repeated("\u0301", 500),
        "Z" + repeated("\u0300\u0316\u0317\u0340\u0341\u0318\u0319", 30) + "algo",
        "ก" + repeated("\u0E49", 20),
        repeated(stack, 5),
        "ཀ" + repeated("ྐྑྒྒྷྔྕྖྗ", 20),
        repeated("ཀ" + repeated("ྐྑྒྒྷྔྕྖྗ", 20), 30),
    };
    for (const std::string& name : names) {
        const Text& text = ShowInPlace(name, 42, 31);
        EXPECT_FALSE(text.Arrange().glyphs.empty()) << name.substr(0, 40);
        EXPECT_TRUE(IsInside(InkOf(text), PlaceOf(text))) << name.substr(0, 40);
    }
}

TEST_F(NamesTest, AJoinerOrATagAmongThePiledMarksOfALetterLeavesItAPile) {
    for (const char* between : {"\u200D", "\U000E0041"}) {
        std::string name = "a";
        for (int i = 0; i < 60; ++i)
            name += "\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301" + std::string(between);
        // No mark of a pile is drawn farther from the line than a lone one ever is.
        const std::vector<ShapedGlyph> glyphs = Fonts::Shape(DecodeUtf8(name)).glyphs;
        EXPECT_EQ(std::ranges::count_if(glyphs,
                                        [](const ShapedGlyph& glyph) {
                                            return glyph.advance == 0 && std::abs(glyph.offset.y) > 0.8F;
                                        }),
                  0);
    }
}

TEST_F(NamesTest, ANameCutAtASpaceEndsInTheEllipsisWithoutTheSpace) {
    const auto glyphsOf = [](const std::u32string& shown) {
        std::vector<unsigned> glyphs;
        for (const ShapedGlyph& glyph : Fonts::Shape(shown).glyphs) glyphs.push_back(glyph.glyph);
        return glyphs;
    };
    for (const std::u32string name : {U"ராமானுஜன் சீனிவாசன்", U"Anna  Maria", U"Anna\u3000Maria"}) {
        // A cut after the first word, and the same with one or more of the spaces after it.
        const std::size_t word = name.find_first_of(U" \u3000");
        const std::vector<unsigned> wanted = glyphsOf(name.substr(0, word) + U"…");
        std::vector<std::vector<unsigned>> spaced;
        for (std::size_t end = word + 1; end <= name.find_first_not_of(U" \u3000", word); ++end)
            spaced.push_back(glyphsOf(name.substr(0, end) + U"…"));
        // The width moves the cut over every place in the name.
        bool isCutAfterTheWord = false;
        for (int width = 60; width < 700; width += 3) {
            std::vector<unsigned> shown;
            for (const PlacedGlyph& placed :
                 ShowText(EncodeUtf8(name), "smallestScale='1' wrap='false'", width).Arrange().glyphs)
                shown.push_back(placed.shaped.glyph);
            EXPECT_THAT(spaced, ::testing::Not(::testing::Contains(shown)))
                << EncodeUtf8(name) << " in " << width;
            isCutAfterTheWord |= shown == wanted;
        }
        EXPECT_TRUE(isCutAfterTheWord) << EncodeUtf8(name);
    }
}

}  // namespace
}  // namespace tuppo
