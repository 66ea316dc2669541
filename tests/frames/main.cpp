// Plays one animation offscreen and saves evenly spaced frames, for tools/contact_sheets.py.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/window/Window.h"

namespace tuppo {
namespace {

constexpr int kFrames = 18;
constexpr Color kLawn = Color::Bytes(0x6B, 0xA8, 0x3F);

// The window, device and renderer are made in this order and destroyed in reverse, so the window
// outlives what draws into it.
void SaveFrames(const char* path, const char* animation, const std::filesystem::path& folder) {
    // With a virtual clock the saved moments do not depend on how fast the machine draws.
    Clock::UseVirtual(0);
    const Window window({.title = "Frames", .size = Pixels(Canvas::kReferenceResolution), .offscreen = true});
    GlDevice device;
    Renderer renderer(device);

    Node& lawn = Scenes::Stage().AddChild("Lawn");
    lawn.SetSize(Canvas::Size());
    lawn.Add<Image>().SetColor(kLawn);
    auto& skeleton = lawn.Add<SkeletonGraphic>();
    // A skeleton or animation that cannot be used ends the run before any picture is written.
    if (!skeleton.SetData(path) || !skeleton.Play(animation, false)) return;

    const double length = SkeletonData::Load(path)->FindAnimation(animation)->length;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Dividing by kFrames - 1 puts the first picture at 0 and the last at the end: a length of
        // 1.7 gives steps of 0.1. Frame 0 needs no waiting.
        while (Clock::FrameTime() < length * frame / (kFrames - 1)) {
            Engine::BeginFrame();
            Engine::FinishFrame();
        }
        renderer.Draw();
        const auto file = folder / fmt::format("{:.2f}.png", Clock::FrameTime());
        if (!WriteFile(file, GlDevice::ReadPixels().EncodePng()))
            Log::Error("Cannot write {}", file.string());
    }
}

}  // namespace
}  // namespace tuppo

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: pelltuppo-frames SKELETON ANIMATION OUTPUT_DIR\n");
        return 2;
    }
    tuppo::Guarded([&] { tuppo::SaveFrames(argv[1], argv[2], argv[3]); });
    tuppo::Engine::Shutdown();
    // A picture that cannot be written does not stop the loop; the logged error turns the exit
    // code to 1. Wrong usage gives 2.
    return tuppo::Log::ErrorCount() == 0 ? 0 : 1;
}
