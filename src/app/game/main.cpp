#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneLoad.h"
#include "engine/window/Window.h"

namespace tuppo {
namespace {

void Play(const Options& options) {
    Session::TuneAllocator();
    // Its pictures are decoded while the stand-ins start and the window opens.
    const SceneLoad firstScene(Session::kFirstScene);
    const Session session(options, standins::LoadScenario(options.scenario));
    Window window({.title = "PellTuppo", .size = options.size});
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
