#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <optional>

#include "engine/base/Random.h"
#include "engine/base/Worker.h"
#include "engine/scene/ComponentSingleton.h"

namespace tuppo {

/// The opponent of a random match: a score that grows by itself every few seconds.
///
/// Each match draws its points from one of four tables. A player's wins make the strong tables likelier,
/// and losses the weak ones. Main thread; the worker only sleeps and posts.
class RobotEngine : public ComponentSingleton<RobotEngine> {
public:
    void StartRandomScore();
    /// No tick runs afterwards, not even one that is already posted.
    void Stop();
    /// Adjusts the stored weight of the table chosen last. `isWin` is the player's result.
    void RefreshRobotIntension(bool isWin);

    /// Gets the robot's new total after every tick.
    std::function<void(int score)> AIScoreCallBack;

private:
    using ScoreTable = std::array<int, 7>;
    struct RobotMode;

    static constexpr const char* TAG = "RobotEngine ";
    static const std::array<RobotMode, 4> kModes;

    void OnDestroy() override { Stop(); }
    void InitRobotScoreList();
    void Tick();
    const ScoreTable& GetRobotMode();

    std::optional<ScoreTable> randomRobotScore;
    /// The worker's next wait, in milliseconds.
    std::atomic<int> sleepTime = 3000;
    std::atomic<bool> isRunning = false;
    int score = 0;
    int selectRobotPosition = 0;
    int totalRobotWeight = 0;
    /// Each table under its cumulative weight.
    std::map<int, ScoreTable> robotScoreList;
    Random random;
    Scope thisMatch;
    Worker scoreAutoIncrement;
};

}  // namespace tuppo
