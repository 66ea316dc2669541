#include <fmt/format.h>

#include <stdexcept>

#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneLoad.h"
#include "engine/window/Window.h"

namespace tuppo {
namespace {

/// The game's window, or where no display can be reached, a line that says how to give it one.
Window OpenWindow(const Options& options) {
    try {
        return Window({.title = "PellTuppo", .size = options.size});
    } catch (const Window::NoDisplay& error) {
        throw std::runtime_error(
            fmt::format("{}. Start the game from a desktop session, with DISPLAY or WAYLAND_DISPLAY set, or "
                        "under a virtual display such as Xvfb (Debian's package xvfb): xvfb-run ./play.sh",
                        error.what()));
    }
}

void Play(const Options& options) {
    Session::TuneAllocator();
    // Its pictures are decoded while the stand-ins start and the window opens.
    const SceneLoad firstScene(Session::kFirstScene);
    const Session session(options, standins::LoadScenario(options.scenario));
    Window window = OpenWindow(options);
    window.SetIcon(Sprite::Load("Textures/AppIcon"));
    Canvas::Init(window.PixelSize());
    Session::Start();
    Engine::Run(window);
}

}  // namespace
}  // namespace tuppo

int main(int argc, char** argv) {
    return tuppo::RunProgram(argc, argv, "pelltuppo", "A tile-matching puzzle in a sunny garden.",
                             tuppo::Play);
}
