/*
 * Runs the robot on the test clock and checks its scoring rhythm, its choice among four weighted
 * tables and the way results change the weights. The weights live in Prefs under RobotMode0 to
 * RobotMode3, so tests store them before a match. Scores come back through AIScoreCallBack, while
 * the choice of table is read from the log.
 */
#include "modes/pvp/RobotEngine.h"

#include "engine/base/Clock.h"
#include "engine/base/Worker.h"
#include "engine/store/Prefs.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;

class RobotEngineTest : public EngineTest {
protected:
    struct Tick {
        double time;
        int score;
    };

    RobotEngineTest() {
        robot.AIScoreCallBack = [this](int score) { ticks.push_back({Clock::FrameTime(), score}); };
    }

    static void StoreWeights(const std::array<int, 4>& weights) {
        for (int i = 0; i < 4; ++i) Prefs::SetInt(fmt::format("RobotMode{}", i), weights[i]);
    }

    /// Runs a match up to its first tick, and gives the table that it chose.
    int ChooseTable() {
        const auto chosen = [this](int table) {
            return CountLogged(fmt::format("selectRobotPosition:{}", table));
        };
        // The log keeps growing over a test, so a choice shows as a count that has risen. Table 3
        // is not looked up: it is the answer when the other three counts are unchanged.
        const std::array before{chosen(0), chosen(1), chosen(2)};
        ticks.clear();
        robot.StartRandomScore();
        WaitUntil([this] { return !ticks.empty(); });
        robot.Stop();
        int table = 0;
        while (table < 3 && chosen(table) == before[table]) ++table;
        return table;
    }

    RobotEngine& robot = RobotEngine::Instance();
    std::vector<Tick> ticks;
};

TEST_F(RobotEngineTest, ScoresEveryFewSecondsAndLosesPointsOnlyAboveForty) {
    StoreWeights({1, 100'000, 1, 1});
    int losses = 0;
    for (int match = 0; match < 4; ++match) {
        // Entry 0 stands for the start of the match, so that the first real tick has a time and a
        // score to be compared with.
        ticks = {{Clock::FrameTime(), 0}};
        robot.StartRandomScore();
        Wait(180);
        robot.Stop();

        if (match == 0) {
            EXPECT_NEAR(ticks[1].time - ticks[0].time, 3, 0.04);
        }
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_THAT(ticks[i].time - ticks[i - 1].time, AllOf(Ge(1.95), Le(6.05)));
            const int gain = ticks[i].score - ticks[i - 1].score;
            EXPECT_THAT(gain, ::testing::AnyOf(-10, 0, 3, 6, 9));
            EXPECT_TRUE(gain >= 0 || ticks[i - 1].score > 40);
            losses += gain < 0;
        }
    }
    EXPECT_GT(losses, 0);
}

TEST_F(RobotEngineTest, ATickThatIsAlreadyPostedDoesNotRunAfterStop) {
    robot.StartRandomScore();
    // Only the clock and the worker are stepped here, as a whole frame could deliver the tick
    // before Stop is called. The cap ends the loop if the line is never logged.
    for (int frame = 0; CountLogged("sleepTime:") == 0 && frame < 300; ++frame) {
        Clock::BeginFrame();
        Worker::RunDue();
    }
    ASSERT_EQ(CountLogged("sleepTime:"), 1);

    robot.Stop();
    Wait(10);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(RobotEngineTest, ADrawEqualToACumulativeWeightTakesThatTable) {
    StoreWeights({1, 1, 1, 1});
    std::array<int, 4> chosen{};
    for (int match = 0; match < 40; ++match) ++chosen[ChooseTable()];

    const auto drawn = [this](int value) { return CountLogged(fmt::format("wight:{}", value)); };
    // The cumulative weights are 1, 2, 3 and 4. A draw of 0 or 1 gives table 0, 2 gives table 1
    // and 3 gives table 2; table 3 would need a 4, which is not drawn.
    EXPECT_THAT(chosen, ElementsAre(drawn(0) + drawn(1), drawn(2), drawn(3), 0));
}

TEST_F(RobotEngineTest, AResultAddsWeightToTheTableThatWasPlayed) {
    constexpr int kHeavy = 1'000'000;
    constexpr std::pair<int, int> kGainOnLossAndWin[] = {{10, 0}, {5, 1}, {0, 10}, {0, 20}};
    for (int table = 0; table < 4; ++table) {
        std::array weights{1, 1, 1, 1};
        weights[table] = kHeavy;
        StoreWeights(weights);
        ASSERT_EQ(ChooseTable(), table);

        const std::string key = fmt::format("RobotMode{}", table);
        const auto [onLoss, onWin] = kGainOnLossAndWin[table];
        // The gains add up on the table chosen last, even after Stop: table 1 goes from 1,000,000
        // to 1,000,005 and then to 1,000,006.
        robot.RefreshRobotIntension(false);
        EXPECT_EQ(Prefs::GetInt(key), kHeavy + onLoss);
        robot.RefreshRobotIntension(true);
        EXPECT_EQ(Prefs::GetInt(key), kHeavy + onLoss + onWin);
    }
}

TEST_F(RobotEngineTest, WeightsThatAreNotPositiveReadAsTheirDefaults) {
    StoreWeights({0, -10, 0, -1});
    ChooseTable();
    // All four stored values are replaced, and the defaults add up to 27.
    EXPECT_EQ(CountLogged("totalRobotWeight:27"), 1);
}

}  // namespace
}  // namespace tuppo
