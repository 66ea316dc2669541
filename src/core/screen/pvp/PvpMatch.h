#pragma once

#include <functional>
#include <string>

#include "engine/base/Tasks.h"
#include "engine/base/Worker.h"
#include "services/net/ReplyRecords.h"

namespace tuppo {

class GameTable;
class PvpHud;

/// The match that is played on the game screen: its scores, its clock and its result.
///
/// Against the robot the device keeps the time and decides. Against a friend it reports the score to the
/// room every second, and the server decides. Main thread, except for AIScoreCallBack.
class PvpMatch : public Owner {
public:
    /// Seconds of a robot match and of a friend match.
    static constexpr int pvpTime = 180;
    static constexpr int pvpInviteTotalTime = 900;

    /// `buildMap` lays the map of `pvpMapCount` on the table.
    PvpMatch(PvpHud& hud, GameTable& table, std::function<void()> buildMap);

    void SetPvpOpponentSkinId(int skinId);
    void SetPvpOpponentInfo(const OrderedMap<RoomUserInfo>& users);

    /// Starts the count-down, and after it the clock.
    void Open();
    /// The table's part of a match: a cleared board, or a full bar.
    void OnLevelEnd(bool win);
    void GiveUp();
    void OnDisappear(int score);
    /// Takes the robot's total. Any thread.
    void AIScoreCallBack(int score);
    /// Ends the match without a result, and forgets its room.
    void resetPvpState();

    bool IsInvite() const { return !pvpRoomId.empty(); }

    /// Empty for a robot match.
    std::string pvpRoomId;
    /// The maps of a friend match that are cleared, which is also the index of the one in play.
    int pvpMapCount = 0;

private:
    enum class Result { Won, Lost, Draw, Expired };

    /// Stops the clock and the opponent. True once for each match, so that it is decided once.
    bool Stop();
    void ShowResult(Result result, bool isInvite) const;
    void ShowScores() const;

    // PvpMatchRobot.cpp
    void StartRobotMatch();
    void StartTimeCountDown(Worker::Context& worker, Lifetime match);
    void OnClockTick();
    void CalcPvpState();
    void GiveUpRobotMatch();
    void UploadPvpResult(const std::string& successUnionId) const;

    // PvpMatchInvite.cpp
    void StartInviteMatch();
    void StartPvpInviteCountDown();
    void OnRoomReport(const RoomInfoResponse& room);
    void OnTickFailed();
    void Abandon();
    void NextInviteMap();
    void ShowMapCount() const;
    void GiveUpInviteMatch();
    Json ScoreReport(bool giveUp) const;

    PvpHud& hud;
    GameTable& table;
    std::function<void()> buildMap;

    int playerTuppoId = 0;
    int opponentTuppoId = 0;
    int playerScore = 0;
    int opponentScore = 0;
    int pvpTotalTime = pvpTime;
    int pvpCurrentTime = pvpTime;
    int pvpInviteCurrentTime = pvpInviteTotalTime;
    std::string pvpInviteOpponentUnionId;
    bool isUndecided = false;

    /// Owns the ticks, timers and replies of the match until it is decided.
    Scope thisMatch;
    /// Owns the reply to a give-up, until the player moves on to another search or game.
    Scope thisGiveUp;
    TaskHandle pvpInviteTimer;
    Worker _timeCountDoen;
};

}  // namespace tuppo
