#include <GLES3/gl3.h>
#include <unistd.h>

#include <fstream>

#include "app/Session.h"
#include "bench/LargestMap.h"
#include "bench/Rig.h"
#include "core/GameController.h"
#include "core/table/GameTable.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "modes/crazy/PopupPanel_CrazyRanking.h"
#include "services/net/RankingRecords.h"
#include "shell/popups/PopUpManager.h"

// These play the real game, which can start only once in a process and then stays on the stage. They run
// after the others because of this file's name.
namespace tuppo {
namespace {

constexpr int kFramesOfAnOpening = 30;

/// The game at home, with every event but the blind boxes and the fullest country ranking.
class RunningGame {
public:
    static RunningGame& Get() {
        static RunningGame& game = *new RunningGame;
        return game;
    }

    /// Runs and paints one frame, with `input` where the game's loop handles events. Returns the main
    /// thread's own time, and that with the wait for the pixels.
    Vec2 PaintedFrame(const std::function<void()>& input = {}) {
        const double own = Milliseconds([&] {
            Engine::BeginFrame();
            if (input) input();
            Engine::FinishFrame();
            if (Canvas::IsDirty()) renderer.Draw();
        });
        return {own, own + Milliseconds(glFinish)};
    }

    /// Paints at least `frames` frames, and on until every reply and every picture has come. Returns the
    /// slowest.
    Vec2 PaintedUntilStanding(int frames = 1) {
        Vec2 slowest{};
        for (int i = 0; i < frames || Http::PendingCount() > 0 || renderer.HasPicturesLoading(); ++i) {
            slowest = glm::max(slowest, PaintedFrame());
            if (i >= frames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return slowest;
    }

    /// Taps the first of these that can be pressed. False when none can.
    bool TapAny(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            if (const Node* node = Screen::FindPressable(name)) {
                rig.screen.Tap(Screen::CenterOf(*node));
                rig.screen.Wait(0.6);
                PaintedFrame();
                return true;
            }
        }
        return false;
    }

    Rig& rig = Rig::Get();

private:
    RunningGame() {
        standins::Scenario scenario = standins::LoadScenario("showcase");
        scenario.server.samplesPerCountry.assign(40, 19);
        scenario.server.poster = false;
        scenario.server.promotion.reset();
        scenario.server.blindBoxParty.reset();
        std::string folder = std::filesystem::temp_directory_path() / "pelltuppo-bench-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
        Engine::onQuit.Subscribe(Lifetime::Forever(), [folder] { std::filesystem::remove_all(folder); });
        session.emplace(Options{.dataDir = folder, .language = "en"}, scenario);
        Session::Start();
        rig.screen.Wait(4);
        PaintedUntilStanding();
    }

    std::optional<Session> session;
    /// Draws as the game does.
    Renderer renderer{rig.device, Renderer::kSmoothFrames};
};

CardUI* TopFreeCard() {
    GameTable* table = GameTable::Live();
    if (!table || table->GetState() != GameTable::State::Playing) return nullptr;
    const GameTable::Cards cards = table->BoardCards();
    const auto found = std::ranges::find_if(cards | std::views::reverse,
                                            [](const CardUI* card) { return card->GetNode().IsTapTarget(); });
    return found == cards.rend() ? nullptr : *found;
}

double ResidentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void HomeWithFortyCountries(benchmark::State& state) {
    RunningGame::Get().rig.MeasureFrames(state);
}
BENCHMARK(HomeWithFortyCountries)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

/// 200 players whose names need twenty scripts and colour emoji, none of which home needed.
CrazyRankingData PlayersOfTheWorld() {
    constexpr const char* kNames[] = {"क्षत्रिय राज",
                                      "সৌমিত্র দাস",
                                      "நன்றி தமிழ்",
                                      "ሰላም አበበ",
                                      "శ్రీనివాస్",
                                      "ಕನ್ನಡ ಮಗು",
                                      "മലയാളം",
                                      "ગુજરાતી",
                                      "ਪੰਜਾਬੀ",
                                      "ଓଡ଼ିଆ",
                                      "ශ්‍රී ලංකා",
                                      "ສະບາຍດີ",
                                      "ខ្មែរ",
                                      "မြန်မာ",
                                      "བོད་ཡིག",
                                      "ნინო",
                                      "Արամ",
                                      "پاکستان ٹیم",
                                      "Ελένη",
                                      "𠮟𡈽龍",
                                      "👨‍👩‍👧 Fam",
                                      "👍🏽 Ok",
                                      "🇰🇷🇯🇵",
                                      "❤️ Love"};
    constexpr int kRows = 200;
    constexpr int kSkins = 41;
    constexpr int kFastestSeconds = 100;
    CrazyRankingData data;
    for (int place = 1; place <= kRows; ++place) {
        data.l.push_back({fmt::format("{:08}", place),
                          fmt::format("{} {}", kNames[place % std::size(kNames)], place),
                          std::to_string(place % kSkins + 1), kFastestSeconds + place, place});
    }
    return data;
}

/// The main thread's slowest frame from each popup's first opening until it stands. `paintedMs` is the
/// slowest of all with the wait for the pixels, which a graphics card would take over.
void FirstOpenings(benchmark::State& state) {
    RunningGame& game = RunningGame::Get();
    PopUpManager& popups = PopUpManager::Instance();
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"settings", [&] { popups.ShowSetting("home"); }},
        {"profile", [&] { popups.ShowMyCard(); }},
        {"skins", [&] { popups.ShowChangeClothes(); }},
        {"ranking", [&] { popups.ShowRanking(); }},
        {"honour", [&] { popups.ShowHonorRank(0); }},
        {"calendar", [&] { popups.ShowAnniversary(); }},
        {"party", [&] { popups.ShowBlindbox(); }},
        {"topList", [&] { popups.ShowCrazyRanking(); }},
        {"namesOfTheWorld",
         [&] {
             popups.ShowCrazyRanking();
             popups.GetPopup<PopupPanel_CrazyRanking>(false).UpdateRankShow(PlayersOfTheWorld());
         }},
        {"recipes", [&] { popups.ShowCrazyMenu(); }},
        {"difficulty", [&] { popups.StartAdventureSpecificationPanel(1); }},
        {"adventureRules", [&] { popups.ShowAdventureRulePanel(); }},
        {"adventureWon", [&] { popups.ShowAdventureSuccess("7"); }},
        {"adventureLost", [&] { popups.ShowAdventureFail(); }},
        {"prizes", [&] { popups.ShowMyPrizePanel(); }},
        {"giveUp", [&] { popups.ShowGiveupLv3(); }},
        {"tickets", [&] { popups.ShowPvpTicketPanel({}); }},
        {"matchRules", [&] { popups.ShowPvpRulePanel(); }},
        {"matchWon", [&] { popups.ShowPvpSuccessPanel(30, 10, 1, 2, false); }},
        {"matchSkin", [&] { popups.ShowPvpGetSkinPanel(26); }},
    };
    // Home as the benchmarks before have left it, which this renderer has not drawn yet.
    game.PaintedUntilStanding();
    for ([[maybe_unused]] auto iteration : state) {
        Vec2 slowest{};
        for (const auto& [name, open] : openings) {
            const Vec2 opening = game.PaintedFrame(open);
            const Vec2 worst = glm::max(opening, game.PaintedUntilStanding(kFramesOfAnOpening));
            state.counters[name] = worst.x;
            slowest = glm::max(slowest, worst);
            popups.CloseAllPopup();
            game.rig.screen.Wait(1);
            game.TapAny({"CloseSampleAd"});
            game.PaintedFrame();
        }
        state.SetIterationTime(slowest.x / 1000);
        state.counters["paintedMs"] = slowest.y;
    }
}
BENCHMARK(FirstOpenings)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The game screen, while cards fly to the bar and back.
void LargestLevelWithCardsInFlight(benchmark::State& state) {
    RunningGame& game = RunningGame::Get();
    AdventureMapData maps = PackagedAdventureMaps();
    std::ranges::fill(maps.hellMapData, LargestMap());
    Prefs::SetString(GameController::KEY_ADVENTURE_MAP_DATA, WriteJson(maps));
    GameController::Instance().StartGame(Mode::ADVENTRUE_HELL, 0, false);
    game.rig.screen.Wait(1);

    int frame = 0;
    game.rig.MeasureFrames(state, [&] {
        if (frame++ % 10 != 0 || GameTable::Live()->UnDo()) return;
        if (CardUI* card = TopFreeCard()) GameTable::Live()->OnCardItemClicked(*card);
    });
    GameController::Instance().GiveUp();
    game.rig.screen.Wait(1);
    game.TapAny({"AdventurePanel(Clone)/backBtn", "Close"});
}
BENCHMARK(LargestLevelWithCardsInFlight)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

/// By taps: the first level won, the second lost, the revive declined, and home again.
void PlayDailyGame(RunningGame& game) {
    if (!game.TapAny({"ShowChallenge"})) throw std::runtime_error("the game is not at home");
    while (!game.TapAny({"OnClickExit"})) {
        if (const CardUI* card = TopFreeCard()) game.rig.screen.Tap(Screen::CenterOf(card->GetNode()));
        game.rig.screen.Wait(0.2);
        game.TapAny({"OnClickClose"});
    }
    game.TapAny({"CloseSampleAd"});
    game.rig.screen.Wait(1);
    game.PaintedFrame();
}

/// What 190 more games add to the state after 10.
void TwoHundredGames(benchmark::State& state) {
    RunningGame& game = RunningGame::Get();
    const auto census = [] {
        return std::array<double, 4>{ResidentMegabytes(), 1.0 * Node::LiveCount(), 1.0 * Tween::Count(),
                                     1.0 * Tasks::Count()};
    };
    std::array<double, 4> afterTen{};
    int played = 0;
    for ([[maybe_unused]] auto iteration : state) {
        PlayDailyGame(game);
        if (++played == 10) afterTen = census();
    }
    const std::array names = {"addedMB", "addedNodes", "addedTweens", "addedTasks"};
    for (std::size_t i = 0; i < names.size(); ++i) state.counters[names[i]] = census()[i] - afterTen[i];
}
BENCHMARK(TwoHundredGames)->UseRealTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuppo
