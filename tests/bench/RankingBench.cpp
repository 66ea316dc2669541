/*
 * Fills the ranking popup with 200 made-up players, then measures frames while its list scrolls.
 * The popup opens and settles first, so neither figure includes its opening.
 */
#include <fmt/format.h>

#include "bench/Rig.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "modes/crazy/PopupPanel_CrazyRanking.h"
#include "services/net/RankingRecords.h"

namespace tuppo {
namespace {

/// The top list, which has the richest rows of any list, turned from end to end and back.
void ScrollTwoHundredRows(benchmark::State& state) {
    constexpr int kRows = 200;
    constexpr int kFramesEachWay = 200;
    Rig& rig = Rig::Get();
    Node& layer = Templates::Instantiate("Prefabs/PopupPanel/PopupPanel", Scenes::Stage());
    PopUpManager::Instance().SetRoot(layer);
    auto& popup = PopUpManager::Instance().GetPopup<PopupPanel_CrazyRanking>(true);
    rig.screen.Wait(0.5);

    CrazyRankingData data;
    for (int place = 1; place <= kRows; ++place)
        data.l.push_back({fmt::format("{:08}", place), fmt::format("Chef {}", place),
                          std::to_string(place % 41 + 1), 100 + place, place});
    // This is a single sample taken outside the timed loop, covering the update and the one frame
    // after it.
    state.counters["fillMs"] = Milliseconds([&] {
        popup.UpdateRankShow(data);
        rig.screen.Frame();
    });

    auto& list = popup.Part<ScrollView>("list");
    int frame = 0;
    // Calls 0 to 199 scroll one way and 200 to 399 the other; the rig's warm-up frames also
    // advance this count.
    rig.MeasureFrames(state, [&] { list.OnWheel(frame++ / kFramesEachWay % 2 == 0 ? -1 : 1); });
    layer.Destroy();
}
BENCHMARK(ScrollTwoHundredRows)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuppo
