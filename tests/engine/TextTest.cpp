/*
 * Checks the way from a string to placed glyphs: parsing and cutting the text, choosing fonts,
 * shaping, breaking lines and shrinking to fit. Most layout cases build a text element from
 * markup, set its string and read the result of Arrange, where line counts are recovered from the
 * glyph baselines. Two further cases cover the choice of language for translated terms and the
 * vertex data of outlined quads.
 */
#include "engine/ui/Text.h"

#include "engine/base/Strings.h"
#include "engine/store/Prefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/OutlineEx.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using TextTest = EngineTest;

/// The number of glyphs on each line.
std::vector<int> LineLengths(const ArrangedText& text) {
    // Glyphs share a line only if their baselines are equal. The descending order puts the top
    // line first, since y grows upwards.
    std::map<float, int, std::greater<>> byBaseline;
    for (const PlacedGlyph& glyph : text.glyphs) ++byBaseline[glyph.pen.y];
    const auto lengths = byBaseline | std::views::values;
    return {lengths.begin(), lengths.end()};
}

TEST_F(TextTest, WrapsThenShrinksThenCutsAndNeverLeavesItsBox) {
    auto& text = Build(R"(<text size="200 80" fontSize="30"/>)").Get<Text>();
    text.SetText("garden party today");
    // "garden party" has 12 glyphs and "today" 5; the space at the break leaves none.
    EXPECT_THAT(LineLengths(text.Arrange()), ::testing::ElementsAre(12, 5));
    EXPECT_EQ(text.Arrange().fontSize, 30);

    // One word offers no place to wrap, so the font has to shrink instead.
    text.SetText("Cabbagepatchfriend");
    EXPECT_THAT(LineLengths(text.Arrange()), ::testing::SizeIs(1));
    EXPECT_LT(text.Arrange().fontSize, 30);
    EXPECT_FALSE(text.Arrange().isCut);

    text.SetText(std::string(100'000, 'W'));
    const ArrangedText cut = text.Arrange();
    EXPECT_TRUE(cut.isCut);
    for (const PlacedGlyph& glyph : cut.glyphs) {
        // The 200 by 80 box is centred on the origin, and the bounds add one unit of tolerance. An
        // advance is relative to the font size, hence the product, which gives the glyph's right
        // end.
        EXPECT_TRUE((Rect{{-101, -41}, {101, 41}})
                        .Contains(glyph.pen + Vec2(glyph.shaped.advance * cut.fontSize, 0)));
    }
}

TEST_F(TextTest, ScriptsFindAFontAndTheirOwnOrderAndBreaks) {
    for (const char32_t* sample : {U"한국어", U"ภาษาไทย", U"中文かな", U"Tiếng Việt", U"مرحبا"}) {
        // Glyph 0 is what a font gives for a character that it lacks.
        for (const ShapedGlyph& glyph : Fonts::Shape(sample).glyphs)
            EXPECT_NE(glyph.glyph, 0) << EncodeUtf8(sample);
    }
    // Hebrew runs from right to left, so the leftmost glyph belongs to the last of the four
    // letters, index 3.
    EXPECT_EQ(Fonts::Shape(U"שלום").glyphs.front().cluster, 3);

    auto& text = Build(R"(<text size="95 200" fontSize="30" text="ภาษาไทย"/>)").Get<Text>();
    // Thai puts no spaces between words, so the break after four characters has to come from
    // knowing the words.
    EXPECT_THAT(LineLengths(text.Arrange()), ::testing::ElementsAre(4, 3));
}

TEST_F(TextTest, APileOfMarksIsCutShortButARealStackIsWhole) {
    EXPECT_THAT(Fonts::Shape(U"ที่").glyphs, ::testing::SizeIs(3));
    // Twenty tone marks on one letter must not climb without limit.
    for (const ShapedGlyph& glyph : Fonts::Shape(U"ก" + std::u32string(20, U'\u0E49')).glyphs)
        EXPECT_LT(glyph.offset.y, 1);
}

TEST_F(TextTest, OnlyRichTextReadsColourTags) {
    auto& text = Build("<text size='700 100'/>").Get<Text>();
    const std::string tagged = "a<color=#FF0000>b</color>";
    text.SetText(tagged);
    EXPECT_EQ(text.GetText(), tagged);
    // The escaped tag must come out as plain characters, while the real pair only colours the b.
    text.SetRichText(tagged + StyledText::Escape("</color>"));
    EXPECT_EQ(text.GetText(), "ab</color>");
    EXPECT_FALSE(text.Arrange().glyphs[0].color);
    EXPECT_EQ(text.Arrange().glyphs[1].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextTest, AHostileLengthIsCutBeforeTheCharacterThatTheCutWouldPart) {
    // A text takes at most 3000 characters.
    const std::string family = "👨‍👩‍👧";
    // The family is five code points, three people and two joiners. 2998 + 5 passes the limit, so
    // it goes as a whole; 2995 + 5 just fits, and only the b is lost.
    EXPECT_EQ(StyledText::Parse(std::string(2998, 'a') + family).characters, std::u32string(2998, 'a'));
    EXPECT_EQ(StyledText::Parse(std::string(2995, 'a') + family + "b").characters,
              std::u32string(2995, 'a') + U"👨‍👩‍👧");
}

TEST_F(TextTest, TermsFollowTheStoredChoiceThenTheDeviceThenEnglish) {
    Localization::SetDeviceCulture("de-DE");
    EXPECT_EQ(Localization::Translate("Common/Cancel"), "Cancel");
    Localization::SetDeviceCulture("ko-KR");
    // The stored choice outranks the Korean device until it is deleted.
    Prefs::SetString("Language", "th");
    EXPECT_EQ(Localization::CurrentLanguage().name, "Thai");
    Localization::DeleteStoredLanguage();
    EXPECT_EQ(Localization::Translate("Common/Cancel"), "취소");
    ExpectError("Missing term: Nothing");
    EXPECT_EQ(Localization::Translate("Nothing"), "");
}

TEST_F(TextTest, TheOutlineGrowsAQuadWhicheverEdgeComesFirst) {
    auto& outline = Build(R"(<image outlineWidth="2" outlineColor="#FF000080"/>)").Get<OutlineEx>();
    Mesh mesh;
    mesh.AddQuad({{0, 0}, {10, 20}}, {1, {{0.25, 0.25}, {0.75, 0.75}}}, Color::White());
    // Swapping two corners reverses the second triangle, so the result must not depend on which
    // edge is met first.
    std::swap(mesh.parts[0].vertices[3], mesh.parts[0].vertices[5]);
    // A quad without width has no texture scale across it; its coordinates must still be finite.
    mesh.AddQuad({{0, 0}, {0, 20}}, {2, {{0, 0}, {1, 1}}}, Color::White());
    outline.ModifyMesh(mesh);

    for (const UIVertex& vertex : mesh.parts[0].vertices) {
        const Vec2 isHigh = glm::step(Vec2(5, 10), Vec2(vertex.position));
        EXPECT_EQ(Vec2(vertex.position), glm::mix(Vec2(-2, -2), Vec2(12, 22), isHigh));
        // Half the texture spans 10 units across and 20 up, so growing by 2 moves the edges by 0.1
        // and 0.05: 0.25 becomes 0.15 and 0.2.
        EXPECT_LT(glm::distance(Vec2(vertex.uv0), glm::mix(Vec2(0.15, 0.2), Vec2(0.85, 0.8), isHigh)), 1e-6);
        // The original texture bounds and the outline's colour, alpha and width travel in spare
        // vertex attributes, alike at each corner.
        EXPECT_EQ(vertex.uv1, glm::vec4(0.25, 0.25, 0, 0));
        EXPECT_EQ(vertex.uv2, glm::vec4(0.75, 0.75, 0, 0));
        EXPECT_EQ(vertex.uv3, glm::vec4(1, 0, 0, 0));
        EXPECT_EQ(vertex.tangent, glm::vec4(0, 0, 0, 128 / 255.F));
        EXPECT_EQ(vertex.normal, glm::vec3(0, 0, 2));
    }
    for (const UIVertex& vertex : mesh.parts[1].vertices)
        EXPECT_TRUE(std::isfinite(vertex.uv0.x + vertex.uv0.y));
}

}  // namespace
}  // namespace tuppo
