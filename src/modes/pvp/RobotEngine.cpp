/*
 * Plays the robot's side of a match by adding random points to its score at random intervals.
 * StartRandomScore runs a worker that only waits and posts Tick to the main thread, where the
 * score and the next pause are set. The first Tick of a match draws one of four modes by weight,
 * and the match keeps it until Stop. RefreshRobotIntension then adds to the drawn mode's weight
 * according to the result, which shifts later draws.
 */
#include "modes/pvp/RobotEngine.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"
#include "engine/store/Prefs.h"

namespace tuppo {
namespace {

constexpr int kShortestSleepMillis = 2000;
constexpr int kLongestSleepMillis = 5999;
/// Up to this score the robot is spared the penalty, so it never falls below 0.
constexpr int kSafeScore = 40;
/// Keeps the sum of the four weights within an int.
constexpr int kHeaviestWeight = std::numeric_limits<int>::max() / 4;

}  // namespace

struct RobotEngine::RobotMode {
    ScoreTable points;
    const char* weightKey;
    int defaultWeight;
    int gainOnPlayerLoss;
    int gainOnPlayerWin;

    int Weight() const {
        const int stored = Prefs::GetInt(weightKey);
        // A stored weight of 0 or less falls back to the default, so each mode gets its own key in
        // robotScoreList.
        return stored > 0 ? std::min(stored, kHeaviestWeight) : defaultWeight;
    }
};

// A player's loss adds weight only in the first two modes, whose points sum to 11 and 7. A win
// adds most in the last two, with 18 and 21.
const std::array<RobotEngine::RobotMode, 4> RobotEngine::kModes{{
    {{-10, 0, 0, 3, 3, 6, 9}, "RobotMode0", 10, 10, 0},
    {{-10, -10, 0, 3, 6, 9, 9}, "RobotMode1", 10, 5, 1},
    {{0, 0, 0, 0, 3, 6, 9}, "RobotMode2", 5, 0, 10},
    {{0, 0, 0, 3, 3, 6, 9}, "RobotMode3", 2, 0, 20},
}};

void RobotEngine::StartRandomScore() {
    Stop();
    InitRobotScoreList();
    isRunning = true;
    score = 0;
    scoreAutoIncrement.Start([this, match = Lifetime(thisMatch)](Worker::Context& worker) {
        while (isRunning && worker.Sleep(std::chrono::milliseconds(sleepTime))) {
            MainThread::Post(match, [this] { Tick(); });
            Log::Debug("{}StartScoreAutoIncrement sleepTime:{}", TAG, sleepTime.load());
        }
    });
}

void RobotEngine::Stop() {
    randomRobotScore.reset();
    isRunning = false;
    scoreAutoIncrement.Stop();
    // Ticks already posted belong to the old match and are dropped, so they can't add to the next
    // one's score.
    thisMatch.Renew();
}

void RobotEngine::RefreshRobotIntension(bool isWin) {
    Log::Debug("{}RefreshRobotIntension isWin:{}", TAG, BoolText(isWin));
    const RobotMode& mode = kModes[selectRobotPosition];
    const int weight = mode.Weight() + (isWin ? mode.gainOnPlayerWin : mode.gainOnPlayerLoss);
    Prefs::SetInt(mode.weightKey, weight);
    Log::Debug("{}RefreshRobotIntension robotMode{}Weight:{}", TAG, selectRobotPosition, weight);
    Prefs::Save();
}

void RobotEngine::InitRobotScoreList() {
    robotScoreList.clear();
    totalRobotWeight = 0;
    for (const RobotMode& mode : kModes) {
        totalRobotWeight += mode.Weight();
        // The keys are running sums: the default weights 10, 10, 5 and 2 give 10, 20, 25 and 27.
        robotScoreList[totalRobotWeight] = mode.points;
    }
    Log::Debug("{}InitRobotScoreList totalRobotWeight:{}", TAG, totalRobotWeight);
}

void RobotEngine::Tick() {
    const ScoreTable& table = GetRobotMode();
    const int points = table[random.Next(static_cast<int>(table.size()))];
    Log::Debug("{}StartScoreAutoIncrement randomScore:{}", TAG, points);
    // At 41 a penalty of 10 leaves 31, while at 40 it is skipped.
    if (points > 0 || score > kSafeScore) score += points;
    if (AIScoreCallBack) AIScoreCallBack(score);
    sleepTime = random.Next(kShortestSleepMillis, kLongestSleepMillis + 1);
}

const RobotEngine::ScoreTable& RobotEngine::GetRobotMode() {
    if (randomRobotScore) return *randomRobotScore;
    const int drawn = random.Next(totalRobotWeight);
    Log::Debug("{}GetRobotMode wight:{}", TAG, drawn);
    // With the default weights a draw of 12 finds key 20, the second mode. The map keeps the modes
    // in order, so the distance from its start is the index into kModes.
    const auto chosen = robotScoreList.lower_bound(drawn);
    selectRobotPosition = static_cast<int>(std::distance(robotScoreList.begin(), chosen));
    Log::Debug("{}GetRobotMode selectRobotPosition:{}", TAG, selectRobotPosition);
    return randomRobotScore.emplace(chosen->second);
}

}  // namespace tuppo
