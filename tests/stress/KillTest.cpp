#include <csignal>
#include <iostream>
#include <thread>

#include "engine/base/Files.h"
#include "stress/Chance.h"
#include "support/BaseTest.h"
#include "support/game/DrivenGame.h"

namespace tuppo {
namespace {

constexpr int kRoundsPerPlayer = 10;

/// A store without the order of its keys.
using Store = std::map<std::string, Json>;

/// Plays a game in a process of its own, kills it in the middle of a move, and starts it again.
class KillTest : public BaseTest {
protected:
    void Start() {
        const std::int64_t now = kStartMillis / 1000 + ++starts * 3600;
        game.emplace(dataDir, std::vector<std::string>{"--scenario", "showcase", "--seed",
                                                       std::to_string(starts), "--now", std::to_string(now)});
    }

    void Kill(int withinMicroseconds) {
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Next(withinMicroseconds)));
        game->process.Signal(SIGKILL);
        ASSERT_EQ(game->process.Finish(), 128 + SIGKILL);
    }

    Store ReadStore() { return game->Request({{"do", "store"}})["values"]; }

    Json RandomMove() {
        std::vector<Json> targets;
        if (chance.Percent(65)) {
            Json tree = game->Request({{"do", "tree"}});
            for (Json& node : tree["nodes"]) {
                if (node.value("hit", false)) targets.push_back(std::move(node));
            }
        }
        if (targets.empty()) return {{"do", "wait"}, {"seconds", chance.Range(0, 1.2F)}};
        const Json& target = chance.Among(targets);
        const auto rect = target["rect"].get<std::array<double, 4>>();
        return {{"do", "tap"}, {"x", rect[0] + rect[2] / 2}, {"y", rect[1] + rect[3] / 2}};
    }

    /// Gives the states of the store that the game reported, oldest first.
    std::vector<Store> PlayAndKill() {
        std::vector<Store> states{ReadStore()};
        const int moves = chance.Next(mostMoves);
        const auto noteSave = [&] {
            Store store = ReadStore();
            if (store == states.back()) return false;
            states.push_back(std::move(store));
            return true;
        };
        game->Wait(chance.Range(0, 6));
        for (int move = 0; move < moves; ++move) game->Request(RandomMove());
        noteSave();
        // Half of the kills try to follow a save at once, where a write that is put off would be lost.
        for (int tries = chance.Percent(50) ? 8 : 0; tries > 0; --tries) {
            game->Request(RandomMove());
            if (noteSave()) break;
        }
        // The advertising id is always written to the error log; a damaged file would be too.
        EXPECT_LE(game->Request({{"do", "stats"}})["errors"], 1)
            << ReadFile(dataDir.string() + ".log").value();
        // A wait cannot flip a switch back, so a store that is as it was before has lost something.
        game->process.WriteLine(JsonText({{"do", "wait"}, {"seconds", 5}}));
        Kill(3000);
        return states;
    }

    Chance chance{static_cast<std::uint64_t>(Chance::Seed())};
    std::filesystem::path dataDir;
    std::optional<DrivenGame> game;
    int starts = 0;
    const int mostMoves = NumberSetting("PELLTUPPO_ACTIONS", 25);
};

TEST_F(KillTest, ARestartHasAllThatWasSaved) {
    const int rounds = NumberSetting("PELLTUPPO_KILLS", 3);
    std::size_t saves = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        if (round % kRoundsPerPlayer == 0) {
            // The very first start is killed too, while it makes its keys and files.
            dataDir = folder / std::to_string(round);
            Start();
            Kill(400'000);
            Start();
        }
        const std::vector<Store> states = PlayAndKill();
        const auto deviceId = ReadFile(dataDir / "device-id");
        saves += states.size() - 1;

        Start();
        const Store restored = ReadStore();
        EXPECT_EQ(ReadFile(dataDir / "device-id"), deviceId);
        if (restored == states.back()) continue;
        // The last move may have saved something more.
        std::cout << "Saved while dying: " << Json::diff(states.back(), restored) << std::endl;
        EXPECT_EQ(std::ranges::count(states, restored), 0) << "the store has gone back in time";
        for (const auto& entry : states.back()) EXPECT_TRUE(restored.contains(entry.first)) << entry.first;
    }
    game->Wait(5);
    EXPECT_FALSE(game->Find("ShowChallenge").is_null());
    EXPECT_GT(saves, 0);
    std::cout << rounds << " kills in play, after " << saves << " changes of the store" << std::endl;
}

}  // namespace
}  // namespace tuppo
