#include "bench/LargestMap.h"
#include "bench/Rig.h"
#include "core/table/GameTable.h"
#include "engine/scene/Scenes.h"
#include "engine/template/Templates.h"

namespace tuppo {
namespace {

/// Takes every card out of twenty half-offset layers, three cards high and `range(0)` wide, from the top.
void TakeCardOut(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    LevelLayers layers;
    for (int layer = 1; layer <= 20; ++layer) {
        std::vector<CardBuildData>& places = layers[std::to_string(layer)];
        for (int i = 0; i < 3 * columns; ++i)
            places.push_back({1, i % columns * 8 + layer % 2 * 4, i / columns * 8 + layer % 2 * 4});
    }
    GameData game(1);
    game.RandomCreateGame({layers, {}});
    std::vector<CardData*> cards;
    for (const LayerData& layer : game.layerList) std::ranges::copy(layer.Cards(), std::back_inserter(cards));

    while (state.KeepRunningBatch(std::ssize(cards))) {
        for (CardData* card : std::views::reverse(cards)) card->parent->RemoveCard(*card);
        state.PauseTiming();
        for (CardData* card : cards) card->parent->AddCard(*card, card->x, card->y);
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(TakeCardOut)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

/// The largest packaged level on a table of its own.
struct LargestLevel {
    ~LargestLevel() { root.Destroy(); }

    void BuildAndDraw() {
        table.EndGame();
        const auto game = std::make_shared<GameData>(1);
        game->RandomCreateGame({map.level[1], map.blockTypeData[1]});
        table.BindGameData(game, Mode::ADVENTRUE_HELL, false);
        table.DrawLayers();
    }

    Rig& rig = Rig::Get();
    MapData map = LargestMap();
    Node& root = Templates::Instantiate("Prefabs/GamePanel/GameTable", Scenes::Stage());
    GameTable table{root, root.AddChild("propContent")};
};

/// With `range(0)` the pool holds the views of an earlier level; without, every view is made anew.
void BuildLargestLevel(benchmark::State& state) {
    std::optional<LargestLevel> level;
    for ([[maybe_unused]] auto iteration : state) {
        if (!level || !state.range(0)) level.emplace();
        state.SetIterationTime(Milliseconds([&] { level->BuildAndDraw(); }) / 1000);
        level->rig.screen.Frame();
    }
    state.counters["cards"] = static_cast<double>(CardCount(level->map));
}
BENCHMARK(BuildLargestLevel)
    ->ArgName("pooled")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Frames in which every card moves.
void ShuffleLargestLevel(benchmark::State& state) {
    LargestLevel level;
    level.BuildAndDraw();
    const CardUI& card = *level.table.BoardCards().front();
    level.rig.MeasureFrames(state, [&] {
        if (!card.IsLifted()) level.table.Refresh();
    });
}
BENCHMARK(ShuffleLargestLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuppo
