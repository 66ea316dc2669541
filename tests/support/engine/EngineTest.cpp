/*
 * Gives a test a screen to drive and ways to find, press and read what is on it. Construction sets
 * up the screen, then the store in the test's folder and the language; destruction shuts the
 * engine down. Waiting and tapping work by running frames until a condition holds, while the
 * lookups read the scene as it stands. Environment variables choose the screen's size, the
 * language and whether pictures are taken.
 */
#include "support/engine/EngineTest.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneWalk.h"
#include "engine/store/Prefs.h"
#include "engine/template/TemplateReader.h"
#include "engine/template/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tuppo {
namespace {

constexpr double kTapPatience = 3;
constexpr float kSmallestTarget = 80;

// "1280x720" gives 1280 by 720. A side that is no number makes `value()` throw, so a mistyped size
// does not fall back to the default.
Pixels ScreenSize() {
    const char* wanted = std::getenv("PELLTUPPO_SIZE");
    if (!wanted) return Screen::kDefaultSize;
    const std::vector<std::string> sides = Split(wanted, 'x');
    return {ParseInt(sides.front()).value(), ParseInt(sides.back()).value()};
}

// Blemishes are only logged and do not fail the test. A button of 200 by 60 is warned of, since
// its shorter side is below 80, but only if it can be pressed.
void WarnOfBlemishes(const std::string& screenName) {
    for (const PlacedNode& placed : SceneWalk::VisibleNodes()) {
        const Node& node = *placed.node;
        const auto* text = node.TryGet<Text>();
        if (text && text->Arrange().isCut) Log::Warning("{}: the text of {} is cut", screenName, node.Path());
        const bool isSmall = std::min(node.Size().x, node.Size().y) < kSmallestTarget;
        if (isSmall && node.TryGet<Button>() && Screen::CanPress(node))
            Log::Warning("{}: {} is a small target", screenName, node.Path());
    }
}

}  // namespace

EngineTest::EngineTest() : screen(ScreenSize()) {
    Prefs::Open(folder / "prefs.sqlite");
    Localization::SetDeviceCulture(Language());
}

EngineTest::~EngineTest() {
    // Runs before the members are destroyed, so `screen` and the built templates still exist
    // during the shutdown.
    Engine::Shutdown();
}

std::string EngineTest::Language() {
    const char* wanted = std::getenv("PELLTUPPO_LANGUAGE");
    return wanted ? wanted : "en";
}

Node& EngineTest::Build(std::string_view xml) {
    // The parsed template is kept in `built` for as long as the test lives. A list does not move
    // its elements as it grows, so references to earlier templates stay valid.
    Node& node =
        Templates::Instantiate(built.emplace_back(TemplateReader::Parse(xml, "test.xml")), Scenes::Stage());
    Scenes::RebuildLayout();
    return node;
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and after each one, ahead of the deadline.
    // One that already holds runs no frame, and one that comes true with the last frame still
    // counts.
    for (const double end = Clock::FrameTime() + seconds; !condition(); screen.Frame()) {
        if (Clock::FrameTime() >= end) return false;
    }
    return true;
}

void EngineTest::Tap(std::string_view name) {
    std::optional<Vec2> center;
    // Each check swaps in the new center and compares it with the one before. Centers at x = 100,
    // 90 and 89 pass at the third check, 1 apart. The first check cannot pass, and a node that
    // vanishes in between starts the comparison over.
    const auto standsStill = [&] {
        const Node* node = FindPressable(name);
        const auto before =
            std::exchange(center, node ? std::optional(Screen::CenterOf(*node)) : std::nullopt);
        return center && before && glm::distance(*center, *before) < 2;
    };
    if (!WaitUntil(standsStill, kTapPatience))
        throw std::runtime_error("nothing to press for " + std::string(name));
    // `center` has a value here, since `standsStill` holds only with one.
    screen.Tap(*center);
}

std::string EngineTest::TextOf(std::string_view name) {
    const Node* node = FindVisible(name);
    if (!node) throw std::runtime_error(std::string(name) + " cannot be seen");
    return node->Get<Text>().GetText();
}

bool EngineTest::Shows(std::string_view text) {
    return Screen::Topmost([text](const Node& node) {
        const auto* shown = node.TryGet<Text>();
        return shown && shown->GetText().find(text) != std::string::npos;
    });
}

bool EngineTest::ShowsTerm(std::string_view term) {
    // The translation is parsed as styled text, and only its characters are looked for, without
    // the markup.
    return Shows(EncodeUtf8(StyledText::Parse(Localization::Translate(term)).characters));
}

Rect EngineTest::InkOf(const Text& text) {
    const ArrangedText arranged = text.Arrange();
    // Glyphs are rendered at 128 pixels per em whatever the text's size, then scaled back. At a
    // font size of 32 a pixel is 0.25 units, so a bitmap 60 pixels wide covers 15.
    const float unitsPerPixel = arranged.fontSize / kInkPixelsPerEm;
    std::optional<Rect> ink;
    for (const PlacedGlyph& placed : arranged.glyphs) {
        const RenderedGlyph glyph =
            Fonts::Render({placed.shaped.font, placed.shaped.glyph, kInkPixelsPerEm, 0});
        // A glyph without a bitmap, such as a space, would otherwise stretch the bounds to its pen
        // position.
        if (glyph.bitmap.size.x == 0) continue;
        const Vec2 pen = placed.pen + placed.shaped.offset * arranged.fontSize;
        const Rect each{pen + Vec2(glyph.bottomLeft) * unitsPerPixel,
                        pen + Vec2(glyph.bottomLeft + glyph.bitmap.size) * unitsPerPixel};
        ink = ink ? ink->Union(each) : each;
    }
    if (!ink) throw std::runtime_error(text.GetText() + " puts no ink");
    // The union is in the text's own coordinates; the transform comes last and once.
    return text.GetNode().WorldTransform().Bounds(*ink);
}

void EngineTest::Look(const std::string& name) {
    const char* shots = std::getenv("PELLTUPPO_SHOTS");
    // Without the variable this does nothing at all, so the blemishes are not looked for either.
    if (!shots) return;
    std::filesystem::create_directories(shots);
    const Pixels size = Canvas::WindowSize();
    screen.Shot(std::filesystem::path(shots) /
                fmt::format("{}-{}-{}x{}.png", name, Language(), size.x, size.y));
    WarnOfBlemishes(name);
}

}  // namespace tuppo
