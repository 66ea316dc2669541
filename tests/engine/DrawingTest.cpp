#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "engine/template/TemplateReader.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

class DrawingTest : public EngineTest {
protected:
    /// Whether the loop would draw the next frame.
    bool DrawsNextFrame() {
        screen.Frame();
        const bool isDirty = Canvas::IsDirty();
        renderer.Draw();
        return isDirty;
    }

    Bitmap Shoot() {
        screen.Shot(folder / "shot.png");
        return Bitmap::Decode(ReadFile(folder / "shot.png").value()).value();
    }

    NullDevice device;
    Renderer renderer{device};
};

TEST_F(DrawingTest, WhatCannotBeSeenNeitherDrawsNorKeepsTheLoopAwake) {
    Node& root = Build(R"(
      <node anchor="fill">
        <node name="behind"><image name="mover"/></node>
        <image name="cover" anchor="fill" opaque="true" active="false"/>
      </node>)");
    EXPECT_TRUE(DrawsNextFrame());
    EXPECT_FALSE(DrawsNextFrame());
    EXPECT_FALSE(Engine::NextDue());

    Tween::Rotate(root.Part("mover"), 360, 1).SetLoops(Tween::kForever);
    const std::function<void(bool)> waysToHide[] = {
        [&](bool hidden) { root.Part("behind").SetActive(!hidden); },
        [&](bool hidden) { root.Part("behind").SetScale(hidden ? 0 : 1); },
        [&](bool hidden) { root.Part("cover").SetActive(hidden); },
    };
    for (const auto& hide : waysToHide) {
        hide(true);
        EXPECT_TRUE(DrawsNextFrame());
        EXPECT_FALSE(DrawsNextFrame());
        EXPECT_FALSE(Engine::NextDue());
        hide(false);
        EXPECT_TRUE(DrawsNextFrame());
        EXPECT_TRUE(DrawsNextFrame());
        EXPECT_EQ(Engine::NextDue(), Clock::FrameTime());
    }

    Tween::KillAll(root.Part("mover"));
    Timer::After(root, 3, [] {});
    EXPECT_EQ(Engine::NextDue(), Clock::FrameTime() + 3);
}

TEST_F(DrawingTest, PicturesAndTextsBatchUnlessThatWouldChangeTheirOrder) {
    std::string cards;
    for (int i = 0; i < 20; ++i) {
        cards += fmt::format(R"(<image sprite="Textures/CardIcon/card{}"><text text="{}"/></image>)", i, i);
    }
    Build("<node>" + cards + "</node>");
    EXPECT_EQ(screen.CountDrawCalls(), 1);
    Build(R"(<text style="outlined" text="one"/>)");
    Build(R"(<text style="outlined" text="apart" pos="0 400"/>)");
    EXPECT_EQ(screen.CountDrawCalls(), 3);
    Build(R"(<text style="outlined" text="over"/>)");
    EXPECT_EQ(screen.CountDrawCalls(), 5);
}

TEST_F(DrawingTest, TheDevicePaintsColoursAlphaClipsAndOutlines) {
    Build(R"(
      <image anchor="fill" color="#0000FF">
        <node anchor="top-left" size="90" clip="true"><image anchor="top-left" size="400" color="#FF0000" alpha="0.5"/></node>
        <image name="picture" anchor="bottom-left" pos="90 90" size="90" outlineWidth="9" outlineColor="#FFFF00"/>
      </image>)");
    Bitmap green({80, 80});
    std::ranges::fill(green.pixels, 0xFF00FF00);
    Scenes::Find("picture")->Get<Image>().SetSprite(Sprite::FromBitmap(green, "green"));

    const Bitmap shot = Shoot();
    const auto at = [&](int x, int y) { return shot.pixels.at(y * shot.size.x + x); };
    EXPECT_EQ(at(40, 40) & 0xFFFEFFFE, 0xFF7E0080);
    EXPECT_EQ(at(100, 40), 0xFFFF0000);
    EXPECT_EQ(at(120, 1160), 0xFF00FF00);
    EXPECT_EQ(at(76, 1160), 0xFF00FFFF);
    EXPECT_EQ(at(68, 1160), 0xFFFF0000);
}

// Pictures shown one texel to a pixel are sampled more cheaply, which must never show.
TEST_F(DrawingTest, APictureLooksTheSameWhereverItLiesOnThePixels) {
    Build(
        R"(<image anchor="fill" color="#0000FF"><image name="picture" anchor="bottom-left" size="9"/></image>)");
    Bitmap checks({8, 8});
    for (int i = 0; i < 64; ++i) checks.pixels[i] = (i % 8 + i / 8) % 2 ? 0xFFFFFFFF : 0xFF000000;
    Node& picture = *Scenes::Find("picture");
    picture.Get<Image>().SetSprite(Sprite::FromBitmap(checks, "checks"));

    // Nine units are eight pixels, and 0.5625 units half a pixel. Its inner six by six pixels are looked at.
    const struct {
        Vec2 position;
        float scale;
        bool isSharp;
    } cases[] = {
        {{90, 90}, 1, true},
        {{90.5625F, 90}, 1, false},
        {{90, 90.5625F}, 1, false},
        {{90, 90}, 0.875F, false},
    };
    for (const auto& each : cases) {
        picture.SetPosition(each.position);
        picture.SetScale(each.scale);
        const Bitmap shot = Shoot();
        int sharp = 0;
        for (int y = 1193; y < 1199; ++y) {
            for (int x = 81; x < 87; ++x) {
                const std::uint32_t pixel = shot.pixels.at(y * shot.size.x + x);
                sharp += pixel == 0xFF000000 || pixel == 0xFFFFFFFF;
            }
        }
        EXPECT_EQ(sharp == 36, each.isSharp)
            << each.position.x << " " << each.position.y << " " << each.scale;
    }
}

// At the size in pixels of the pieces' own pictures, so that each of them is drawn one texel to a pixel as
// the stack is. At other sizes the stack is the sharper, for filtering scales the pieces.
TEST_F(DrawingTest, PicturesOnOneSpotLookTheSameFlattenedAsDrawnOneByOne) {
    Node& card = Build(R"(
      <image anchor="fill" color="lawn" opaque="true">
        <image name="body" sprite="Textures/CardIcon/card_body" size="92.25 100.125" pos="0 0.5625">
          <image name="face" sprite="Textures/CardIcon/card3" anchor="fill"/>
          <image name="mask" sprite="Textures/CardIcon/card_mask" anchor="fill"/>
        </image>
      </image>)");
    for (const bool isMasked : {true, false}) {
        card.Part("mask").SetActive(isMasked);
        card.Part("face").SetPosition({0, 0});
        const Bitmap flattened = Shoot();
        card.Part("face").SetPosition({0.001F, 0});
        const Bitmap oneByOne = Shoot();
        EXPECT_NE(flattened.pixels, oneByOne.pixels);
        const auto areClose = [](std::byte a, std::byte b) {
            return std::abs(static_cast<int>(a) - static_cast<int>(b)) < 8;
        };
        EXPECT_TRUE(std::ranges::equal(std::as_bytes(std::span(flattened.pixels)),
                                       std::as_bytes(std::span(oneByOne.pixels)), areClose));
    }
}

/// A picture that takes far longer to rasterise than a drawing that waits for nothing.
Sprite SlowPicture(std::uint32_t color) {
    Bitmap huge({2500, 2500});
    std::ranges::fill(huge.pixels, color);
    return Sprite::FromBitmap(std::move(huge), "huge");
}

/// A drawing that waits for no picture.
constexpr Renderer::DrawingTimes kNoWaiting{std::chrono::microseconds(0), std::chrono::microseconds(0),
                                            std::chrono::microseconds::max()};

/// Keeps what the last painting drew.
struct RecordingDevice : NullDevice {
    void Draw(Color, std::span<const Batch> batches) override {
        ++paintings;
        vertices.clear();
        for (const Batch& batch : batches)
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    int paintings = 0;
    std::vector<DrawVertex> vertices;
};

/// Runs frames, drawing whenever the canvas is dirty, until a few in a row have nothing to draw. The
/// redraws come by the frame loop's own way, tasks posted from the decoding threads.
void DrawUntilStanding(Renderer& renderer, Screen& screen) {
    for (int idle = 0, waited = 0; idle < 3 && waited < 10'000; ++waited) {
        screen.Frame();
        const bool draws = Canvas::IsDirty() || renderer.HasPicturesLoading();
        if (Canvas::IsDirty()) renderer.Draw();
        idle = draws ? 0 : idle + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Keeps the sizes of the bitmaps put on the device.
struct UploadingDevice : NullDevice {
    void Upload(TextureId, Pixels, const Bitmap& bitmap) override { sizes.push_back(bitmap.size); }
    std::vector<Pixels> sizes;
};

// Well away from the size of the pictures stacked, 92 by 100 units.
TEST_F(DrawingTest, AStackIsMadeAtItsSizeInWholePixelsAndDrawnOnThem) {
    Node& cards = Build(R"(
      <image anchor="fill" color="lawn" opaque="true">
        <image name="large" sprite="Textures/CardIcon/card_body" size="70 76">
          <image sprite="Textures/CardIcon/card3" anchor="fill"/>
        </image>
        <image sprite="Textures/CardIcon/card_body" size="6 6" pos="0 300">
          <image sprite="Textures/CardIcon/card3" anchor="fill"/>
        </image>
      </image>)");
    UploadingDevice uploads;
    Renderer drawing(uploads);
    DrawUntilStanding(drawing, screen);
    // 62.2 by 67.6 pixels and 5.3 by 5.3, each with an atlas's clear pixel round it. The lawn is a backdrop.
    std::ranges::sort(uploads.sizes, std::less{}, [](Pixels size) { return std::pair(size.x, size.y); });
    EXPECT_EQ(uploads.sizes, (std::vector<Pixels>{{7, 7}, {64, 70}}));

    const Bitmap shot = Shoot();
    // A third of a pixel aside, where filtering would blur it.
    cards.Part("large").SetPosition({0.3F, -0.2F});
    EXPECT_TRUE(Shoot().pixels == shot.pixels);
}

TEST_F(DrawingTest, ALateFrameLeavesNewGraphicsToTheNextDrawingsButRedrawsWhatIsOnScreen) {
    // Every frame is late for this renderer: its time for new meshes ends where the frame begins.
    constexpr Renderer::DrawingTimes kLate{std::chrono::microseconds::max(), std::chrono::microseconds::max(),
                                           std::chrono::microseconds(0)};
    Renderer late(device, kLate);
    Node& root = Build(R"(<node anchor="fill"><text name="shown" size="300 60"/></node>)");
    Text& shown = root.At<Text>("shown");
    shown.SetText("Shown");
    // The first drawing of all is whole.
    screen.Frame();
    late.Draw();
    ASSERT_FALSE(shown.IsNew());

    const auto vertices = [](const Text& text) {
        std::size_t count = 0;
        for (const MeshPart& part : text.GetMesh().parts) count += part.vertices.size();
        return count;
    };
    const std::size_t perLetter = vertices(shown) / std::string_view("Shown").size();

    const TemplateElement row = TemplateReader::Parse(R"(<text size="300 60"/>)", "row");
    std::vector<Text*> added;
    for (const char* name : {"Ana", "Bo", "Cy"}) {
        Text& text = Templates::Instantiate(row, root).Get<Text>();
        text.SetText(name);
        added.push_back(&text);
    }
    shown.SetText("Changed");
    for (long stillNew : {2, 1, 0}) {
        screen.Frame();
        ASSERT_TRUE(Canvas::IsDirty());
        late.Draw();
        EXPECT_EQ(std::ranges::count_if(added, &Text::IsNew), stillNew);
        EXPECT_EQ(vertices(shown), perLetter * std::string_view("Changed").size());
    }
    screen.Frame();
    EXPECT_FALSE(Canvas::IsDirty());
}

TEST_F(DrawingTest, APictureStillDecodingShowsInALaterDrawingAndTheOneBeforeStaysUntilThen) {
    struct MeasuringDevice : NullDevice {
        void Upload(TextureId, Pixels, const Bitmap& bitmap) override { uploads.push_back(bitmap.size); }
        std::vector<Pixels> uploads;
    } measuring;
    Renderer unhurried(measuring, kNoWaiting);
    Image& image = Build(R"(<image size="400"/>)").Get<Image>();
    const auto texture = [&] {
        return image.GetMesh().parts.empty() ? TextureId() : image.GetMesh().parts.front().texture;
    };
    const auto drawnTexture = [&] {
        screen.Frame();
        unhurried.Draw();
        return texture();
    };
    // The first drawing starts with no pictures at all, so it waits for every one.
    const TextureId plain = drawnTexture();
    image.SetSprite(SlowPicture(0xFF0000FF));
    EXPECT_EQ(drawnTexture(), plain);
    DrawUntilStanding(unhurried, screen);
    const TextureId first = texture();
    EXPECT_NE(first, plain);
    const Pixels firstSize = measuring.uploads.back();

    image.SetSprite(SlowPicture(0xFF00FF00));
    EXPECT_EQ(drawnTexture(), first);
    DrawUntilStanding(unhurried, screen);
    EXPECT_NE(texture(), first);

    // A new window size starts the pictures afresh: the drawing after it waits for all of them, and a
    // picture that was decoding for the old size comes at the new one.
    image.SetSprite(SlowPicture(0xFFFF0000));
    EXPECT_NE(drawnTexture(), TextureId());
    Canvas::Resize(Canvas::WindowSize() * 2);
    measuring.uploads.clear();
    EXPECT_NE(drawnTexture(), TextureId());
    EXPECT_NEAR(measuring.uploads.back().x, firstSize.x * 2, 4);
    EXPECT_TRUE(std::ranges::none_of(measuring.uploads,
                                     [&](Pixels size) { return std::abs(size.x - firstSize.x) <= 4; }));
    Canvas::Resize(Canvas::WindowSize() / 2);
}

TEST_F(DrawingTest, ACoverStillDecodingLeavesTheLastFrameOnScreen) {
    RecordingDevice recording;
    Renderer unhurried(recording, kNoWaiting);
    Build(R"(<image anchor="fill" sprite="Textures/CardIcon/card1"/>)");
    DrawUntilStanding(unhurried, screen);
    const int paintings = recording.paintings;
    ASSERT_FALSE(recording.vertices.empty());

    Build(R"(<image name="cover" anchor="fill" opaque="true"/>)")
        .Get<Image>()
        .SetSprite(SlowPicture(0xFF0000FF));
    screen.Frame();
    EXPECT_FALSE(unhurried.Draw());
    EXPECT_EQ(recording.paintings, paintings);
    EXPECT_TRUE(Canvas::IsDirty());

    DrawUntilStanding(unhurried, screen);
    EXPECT_GT(recording.paintings, paintings);
    EXPECT_EQ(recording.vertices.size(), 6U);
}

TEST_F(DrawingTest, PiecesOfAStackAreDrawnOneByOneUntilTheirPictureHasCome) {
    RecordingDevice recording;
    Renderer unhurried(recording, kNoWaiting);
    Node& card = Build(R"(
      <image name="body" sprite="Textures/CardIcon/card_body" size="90 99">
        <image name="face" sprite="Textures/CardIcon/card5" anchor="fill" pos="0.001 0"/>
      </image>)");
    DrawUntilStanding(unhurried, screen);
    ASSERT_EQ(recording.vertices.size(), 12U);
    const Vec2 bodyCorner = recording.vertices.front().uv;

    // Either the pieces or their stack, and never the body alone.
    card.Part("face").SetPosition({0, 0});
    screen.Frame();
    unhurried.Draw();
    if (recording.vertices.size() == 6)
        EXPECT_NE(recording.vertices.front().uv, bodyCorner);
    else
        EXPECT_EQ(recording.vertices.size(), 12U);

    DrawUntilStanding(unhurried, screen);
    ASSERT_EQ(recording.vertices.size(), 6U);
    EXPECT_NE(recording.vertices.front().uv, bodyCorner);
}

TEST_F(DrawingTest, OnlyAPictureOfSaneSizeDecodes) {
    const std::string png = Bitmap({3, 2}).EncodePng();
    EXPECT_EQ(Bitmap::Decode(png)->size, Pixels(3, 2));
    EXPECT_FALSE(Bitmap::Decode(Bitmap({4097, 1}).EncodePng()));
    for (const std::string& bytes :
         {png.substr(0, 40), std::string("<html>"), std::string("\xFF\xD8\xFF"), std::string()}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

}  // namespace
}  // namespace tuppo
