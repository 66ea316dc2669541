/*
 * Puts the same arrangement of cards on the screen twice, once through the bare loop and once as
 * stage nodes with images, so that the engine's cost can be read against plain GL. The first
 * benchmark goes by the wall clock, while the second leaves timing to the shared rig and destroys
 * its nodes afterwards.
 */
#include "bench/BareGlLoop.h"
#include "bench/Rig.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace tuppo {
namespace {

void BareGl(benchmark::State& state) {
    Rig::Get();
    const BareGlLoop loop;
    // One frame runs before the timed loop, so what only a first frame costs stays out.
    loop.Frame();
    for ([[maybe_unused]] auto iteration : state) loop.Frame();
}
BENCHMARK(BareGl)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The bare loop's picture as nodes, a tenth of them tweening.
void EngineNodes(benchmark::State& state) {
    Rig& rig = Rig::Get();
    Node& background = Scenes::Stage().AddChild("background");
    background.SetSize(Canvas::Size());
    background.SetOpaque(true);
    background.Add<Image>().SetSprite("Textures/HomePanel/bg_home");
    background.Get<Image>().SetMode(Image::Mode::Cover);
    for (int i = 0; i < BareGlLoop::kCards; ++i) {
        Node& card = background.AddChild("card");
        card.SetSize(BareGlLoop::CardRect(i).Size());
        card.SetWorldPosition(BareGlLoop::CardRect(i).Center());
        card.Add<Image>().SetSprite("Textures/CardIcon/card_body");
        if (i % 10 == 0) Tween::Move(card, {0, 0}, 0.3F).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
    rig.MeasureFrames(state);
    background.Destroy();
}
BENCHMARK(EngineNodes)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuppo
