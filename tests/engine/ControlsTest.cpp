#include <SDL.h>

#include "engine/base/Strings.h"
#include "engine/text/Graphemes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

class ControlsTest : public EngineTest {
protected:
    Button& Counted(Node& node) {
        node.Get<Button>().OnTap("Count", node, [this] { ++taps; });
        return node.Get<Button>();
    }

    int taps = 0;
};

TEST_F(ControlsTest, ATapReachesOnlyTheTopmostControlThatTakesInput) {
    Node& root = Build(R"(
      <node>
        <node name="group"><button name="button" kind="Button"><text text="label"/></button></node>
        <node name="cover" blocks="true" active="false"/>
      </node>)");
    Button& button = Counted(root.Part("button"));
    Node& cover = root.Part("cover");
    const auto tapCounts = [&] {
        const int before = taps;
        Tap(button.GetNode());
        return taps > before;
    };
    EXPECT_TRUE(tapCounts());
    cover.SetActive(true);
    EXPECT_FALSE(tapCounts());
    cover.SetBlocksInput(false);
    EXPECT_TRUE(tapCounts());
    root.Part("group").SetInteractable(false);
    EXPECT_FALSE(tapCounts());
    root.Part("group").SetInteractable(true);
    button.SetInteractable(false);
    EXPECT_FALSE(tapCounts());
}

TEST_F(ControlsTest, APressAtTheVeryEdgeCountsAndOneReleasedElsewhereDoesNot) {
    Node& node = Counted(Build(R"(<button kind="Button" size="400"/>)")).GetNode();
    const Vec2 edge = node.WorldRect().max - 1.F;
    Input::Press(edge);
    EXPECT_LT(node.WorldRect().Size().x, 400);
    Input::Release(edge + 5.F);
    EXPECT_EQ(taps, 1);
    Input::Press(edge);
    Input::Release(edge + 100.F);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(node.WorldRect().Size().x, 400);
}

TEST_F(ControlsTest, AListDragsFlingsAndWheelsWithinItsEdgesAndClipsItsRows) {
    Node& list = Build(R"(
      <List size="400 400" spacing="0">
        <button name="first" kind="Button" anchor="fill-top" height="400"/>
        <button name="last" kind="Button" anchor="fill-top" height="1600"/>
      </List>)");
    Counted(list.Part("first"));
    const Node& content = list.Get<ScrollView>().Content();
    const Vec2 middle = Screen::CenterOf(list);
    EXPECT_FALSE(Screen::CanPress(list.Part("last")));

    screen.Drag(middle, middle - Vec2(0, 160));
    const float released = content.Position().y;
    Wait(3);
    EXPECT_EQ(taps, 0);
    EXPECT_GE(released, 180);
    EXPECT_GT(content.Position().y, released + 100);

    Input::Wheel(list.WorldPosition(), -100);
    EXPECT_EQ(content.Position().y, 1600);
    list.Part("last").SetActive(false);
    screen.Frame();
    EXPECT_EQ(content.Position().y, 0);
}

TEST_F(ControlsTest, AnInputFieldEditsAtItsCaretAndReportsOnceWhenLeft) {
    auto& field = Build(R"(<Input name="field" maxLength="6"/>)").Get<InputField>();
    std::vector<std::string> reported;
    field.onEndEdit.Subscribe(field, [&](const std::string& text) { reported.push_back(text); });
    Tap("field");
    field.Insert("A😀\nn");
    field.PressKey(InputField::Key::Left);
    field.PressKey(InputField::Key::Backspace);
    field.SetComposition("ㅎ");
    EXPECT_EQ(TextOf("text"), "Aㅎn");
    field.Insert("한<b>xyz");
    screen.Tap({1, 1});
    screen.Tap({1, 1});
    EXPECT_THAT(reported, ::testing::ElementsAre("A한<b>n"));
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(ControlsTest, AnInputFieldsCaretAndDeletionsStepOverWholeCharacters) {
    using enum InputField::Key;
    auto& field = Build(R"(<Input name="field"/>)").Get<InputField>();
    Tap("field");
    // Each text starts with the caret at its end; "|" marks where it stands after the keys.
    const std::tuple<const char*, std::vector<InputField::Key>, const char*> cases[] = {
        {"ab👨‍👩‍👧", {Backspace}, "ab|"},
        {"a🇰🇷🇯🇵", {Left, Left}, "a|🇰🇷🇯🇵"},
        {"xe\u0301y", {Left, Left, Delete}, "x|y"},
        {"क्षत्रिय", {Home, Right, Delete}, "क्ष|य"},
        {"👍🏽!", {Left, Backspace}, "|!"},
        {"1️⃣2", {Home, Right}, "1️⃣|2"},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿x", {Left, Left}, "|🏴󠁧󠁢󠁳󠁣󠁴󠁿x"}};
    for (const auto& [text, keys, expected] : cases) {
        field.SetText(text);
        for (const InputField::Key key : keys) field.PressKey(key);
        field.Insert("|");
        EXPECT_EQ(field.GetText(), expected) << text;
    }

    // Every place inside a conjunct drawn as one glyph lies at its far edge, where a press puts the caret.
    field.SetText("क्ष");
    const Rect box = field.GetNode().WorldRect();
    screen.Tap(Canvas::ToWindow({box.max.x - 10, box.Center().y}));
    field.PressKey(Backspace);
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(ControlsTest, TheCaretOfARightToLeftNameStandsWhereItsCharacterBegins) {
    using enum InputField::Key;
    auto& field = Build(R"(<Input name="field" size="600 80"/>)").Get<InputField>();
    Tap("field");
    field.SetText("שלום");
    const Node& caret = field.GetNode().At("text/caret");
    const ArrangedText arranged = field.GetNode().At("text").Get<Text>().Arrange();
    ASSERT_FALSE(arranged.glyphs.empty());
    const float left = arranged.glyphs.front().pen.x;
    const float right =
        arranged.glyphs.back().pen.x + arranged.glyphs.back().shaped.advance * arranged.fontSize;
    const Rect text{{left, 0}, {right, 0}};
    // At the end of a Hebrew word the caret stands at its left, and at its start at its right.
    EXPECT_NEAR(caret.LocalPosition().x, text.min.x, 1);
    field.PressKey(Home);
    EXPECT_NEAR(caret.LocalPosition().x, text.max.x, 1);
    field.PressKey(Left);
    EXPECT_LT(caret.LocalPosition().x, text.max.x - 5);
}

TEST_F(ControlsTest, TheArrowKeysMoveTheCaretOneCharacterTheWayTheyPointInTextOfEitherDirection) {
    using enum InputField::Key;
    auto& field = Build(R"(<Input name="field"/>)").Get<InputField>();
    Tap("field");
    const Node& caret = field.GetNode().At("text/caret");
    // Right-to-left names, Arabic letters that join, runs of the other direction inside and at the edges
    // of a line (where one place in the text has two on screen), digits, an emoji of many code points, and
    // letters that the fonts join into one glyph.
    for (const char* name : {"שלום", "محمد", "Ann שרה Bob", "سارة Bob 12", "12 שרה", "Mia👩‍🌾x",
                             "Griffin", "Sofia", "بلال"}) {
        field.SetText(name);
        const ArrangedText arranged = field.GetNode().At("text").Get<Text>().Arrange();
        ASSERT_FALSE(arranged.glyphs.empty()) << name;
        const float left = arranged.glyphs.front().pen.x;
        const float right =
            arranged.glyphs.back().pen.x + arranged.glyphs.back().shaped.advance * arranged.fontSize;
        const std::size_t characters = Graphemes::Boundaries(DecodeUtf8(name)).size() - 1;
        for (std::size_t press = 0; press < characters; ++press) field.PressKey(Right);
        ASSERT_NEAR(caret.LocalPosition().x, right, 1) << name;

        // Each press passes one character, so that the far edge takes as many presses as there are.
        for (const auto& [key, towards, edge] : {std::tuple{Left, -1.F, left}, {Right, 1.F, right}}) {
            for (std::size_t press = 0; press < characters; ++press) {
                const float before = caret.LocalPosition().x;
                field.PressKey(key);
                EXPECT_GT((caret.LocalPosition().x - before) * towards, 1) << name << " press " << press;
            }
            EXPECT_NEAR(caret.LocalPosition().x, edge, 1) << name;
            const float atEdge = caret.LocalPosition().x;
            field.PressKey(key);
            EXPECT_EQ(caret.LocalPosition().x, atEdge) << name;
        }
    }
}

TEST_F(ControlsTest, AfterTypingTheCaretStandsPastTheLastCharacterTypedWhereTheNextWillGo) {
    using enum InputField::Key;
    auto& field = Build(R"(<Input name="field" size="600 80"/>)").Get<InputField>();
    Tap("field");
    const Node& caret = field.GetNode().At("text/caret");
    const Text& label = field.GetNode().At("text").Get<Text>();
    // The edge of a character's glyphs that its reading ends at: right in left-to-right text, left in
    // right-to-left.
    const auto endOf = [&](std::size_t character) {
        const ArrangedText arranged = label.Arrange();
        std::optional<float> edge;
        for (const PlacedGlyph& glyph : arranged.glyphs) {
            if (glyph.shaped.cluster != character) continue;
            const float left = glyph.pen.x;
            const float right = left + glyph.shaped.advance * arranged.fontSize;
            edge = glyph.shaped.isRightToLeft ? std::min(edge.value_or(left), left)
                                              : std::max(edge.value_or(right), right);
        }
        return edge;
    };
    // Where a run of one direction is typed into text of the other, what follows it on screen is not
    // where the next character will go. Each text starts with the caret at its end.
    const std::tuple<const char*, std::vector<InputField::Key>, const char*, const char*> cases[] = {
        {"שרה", {Right}, "AB", "שרABה"},
        {"שלום", {Right}, "x", "שלוxם"},
        {"سارة", {Right, Right}, "Li", "ساLiرة"},
        {"Ann Bob", {Home, Right, Right, Right, Right}, "שרה", "Ann שרהBob"},
        {"Ann Bob", {Home, Right, Right, Right, Right}, "علي", "Ann عليBob"},
        {"Mia Lee", {Left, Left}, "ש", "Mia Lשee"},
        // Here the arrows leave the caret at the end of the space, not at the far end of the Hebrew word.
        {"Ann שרה", {Home, Right, Right, Right, Right}, "x", "Ann xשרה"},
    };
    for (const auto& [start, keys, typed, result] : cases) {
        const std::u32string characters = DecodeUtf8(typed);
        const std::size_t at = DecodeUtf8(result).find(characters);
        ASSERT_NE(at, std::u32string::npos) << result;
        const std::size_t last = at + characters.size() - 1;
        const auto placeCaret = [&] {
            field.SetText(start);
            for (const InputField::Key key : keys) field.PressKey(key);
        };
        // A character at a time, as keys type them, and all at once, as a paste or an input method's
        // commit brings it.
        for (const bool atOnce : {false, true}) {
            placeCaret();
            if (atOnce) {
                field.Insert(typed);
            } else {
                for (const char32_t character : characters) field.Insert(EncodeUtf8({&character, 1}));
            }
            ASSERT_EQ(field.GetText(), result) << atOnce;
            const std::optional<float> end = endOf(last);
            ASSERT_TRUE(end) << result;
            EXPECT_NEAR(caret.LocalPosition().x, *end, 1) << result << (atOnce ? " at once" : "");
        }

        // While an input method composes, the caret stands past what it has composed so far, and where
        // nothing comes of it, back where the arrows left it.
        placeCaret();
        const float before = caret.LocalPosition().x;
        field.SetComposition(typed);
        const std::optional<float> end = endOf(last);
        ASSERT_TRUE(end) << result;
        EXPECT_NEAR(caret.LocalPosition().x, *end, 1) << result << " composed";
        field.SetComposition("");
        EXPECT_EQ(caret.LocalPosition().x, before) << result << " cancelled";
    }
}

TEST_F(ControlsTest, TheArrowKeysCrossTheShownPartOfACutNameAndItsEllipsisAtOnePressEach) {
    using enum InputField::Key;
    auto& field = Build(R"(<Input name="field" maxLength="100"/>)").Get<InputField>();
    Tap("field");
    const Node& caret = field.GetNode().At("text/caret");
    // Longer than the field holds at its smallest size; its end lies behind the ellipsis, at the left.
    field.SetText("אברהם בן דוד הכהן מירושלים עיר הקודש והשלום לעולם ועד אמן סלה ושלום על כל ישראל");
    const ArrangedText arranged = field.GetNode().At("text").Get<Text>().Arrange();
    ASSERT_TRUE(arranged.isCut);
    const float left = arranged.glyphs.front().pen.x;
    const float right =
        arranged.glyphs.back().pen.x + arranged.glyphs.back().shaped.advance * arranged.fontSize;
    EXPECT_NEAR(caret.LocalPosition().x, left, 1);
    // Letters without marks and the ellipsis: a glyph each.
    for (const auto& [key, towards, edge] : {std::tuple{Right, 1.F, right}, {Left, -1.F, left}}) {
        for (std::size_t press = 0; press < arranged.glyphs.size(); ++press) {
            const float before = caret.LocalPosition().x;
            field.PressKey(key);
            EXPECT_GT((caret.LocalPosition().x - before) * towards, 1) << "press " << press;
        }
        EXPECT_NEAR(caret.LocalPosition().x, edge, 1);
    }
}

TEST_F(ControlsTest, AFullInputFieldTakesOnlyWholeCharacters) {
    auto& field = Build(R"(<Input name="field" maxLength="6"/>)").Get<InputField>();
    Tap("field");
    const std::pair<const char*, const char*> cases[] = {{"ab👨‍👩‍👧", "ab"},
                                                         {"xyz🇰🇷1️⃣", "xyz🇰🇷"},
                                                         {"e\u0301\u0301🇰🇷x", "e\u0301\u0301🇰🇷x"},
                                                         {"क्षत्रि", "क्ष"}};
    for (const auto& [typed, kept] : cases) {
        field.SetText("");
        field.Insert(typed);
        EXPECT_EQ(field.GetText(), kept) << typed;
    }
    field.SetText("ab");
    field.SetComposition("👩‍🌾");
    EXPECT_EQ(TextOf("text"), "ab👩‍🌾");
    field.EndEdit();
    EXPECT_EQ(field.GetText(), "ab👩‍🌾");
}

TEST_F(ControlsTest, TheWindowGivesTheFieldWhatTheInputMethodSentInPiecesAsOneTextAndWhatIsPasted) {
    auto& field = Build(R"(<Input name="field" maxLength="7"/>)").Get<InputField>();
    Tap("field");
    // Like the screen's own, the window lives for the process: the GL driver leaves memory behind when a
    // window closes, which the leak checker would take for the test's.
    static Window& window = *new Window({.size = Canvas::WindowSize(), .offscreen = true});
    window.WaitForEvents(0);
    const auto send = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };

    // A composition too long for SDL_TEXTEDITING.
    const std::string composing = "あいうえおかきくけこさ";
    SDL_Event editing{.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(composing.c_str())}};
    send(editing);
    window.HandleEvents();
    EXPECT_EQ(TextOf("text"), composing);

    // SDL parts a long commit wherever 31 bytes end; together it does not fit, and only "abc" does.
    SDL_Event typed{.text = {.type = SDL_TEXTINPUT}};
    for (const char* piece : {"abc👨‍👩", "‍👧"}) {
        SDL_strlcpy(typed.text.text, piece, sizeof(typed.text.text));
        send(typed);
    }
    window.HandleEvents();
    EXPECT_EQ(field.GetText(), "abc");

    field.SetText("");
    ASSERT_EQ(SDL_SetClipboardText("ক্ষ👍🏽"), 0);
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    window.HandleEvents();
    EXPECT_EQ(field.GetText(), "ক্ষ👍🏽");
}

TEST_F(ControlsTest, ASliderKeepsItsFillInsideItsTrack) {
    Node& bar = Build(R"(<ProgressBar width="444" max="100"/>)");
    const Node& fill = bar.Part("fill");
    for (const auto& [value, width] : {std::pair{50.F, 244.F}, {1000.F, 444.F}}) {
        bar.Get<Slider>().SetValue(value);
        EXPECT_NEAR(fill.Size().x, width, 0.01);
    }
    bar.Get<Slider>().SetValue(std::nanf(""));
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace
}  // namespace tuppo
