/*
 * Runs the match against the robot: a worker thread counts the seconds, while the main thread
 * shows them, compares the scores and uploads the outcome. The robot's totals come in through
 * AIScoreCallBack. The match ends in CalcPvpState when the clock has run out, or earlier in
 * GiveUpRobotMatch, and both report through UploadPvpResult.
 */
#include "core/screen/pvp/PvpHud.h"
#include "core/screen/pvp/PvpMatch.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/RobotEngine.h"
#include "services/net/NetRequest.h"
#include "services/net/RequestRecords.h"
#include "services/util/EncryptUtil.h"
#include "shell/GameHelper.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr std::chrono::milliseconds kTick{1000};
/// Below this many seconds the clock beats.
constexpr int kHurrySeconds = 30;
/// The server counts a match's `times` from here, whatever its length.
constexpr int kReportedMatchSeconds = 600;

std::string RobotId() {
    // A hash of the player's own id, so the robot has the same id as winner and as opponent in a
    // report.
    return EncryptUtil::EncryptMD5String(NetRequest::unionId());
}

}  // namespace

void PvpMatch::StartRobotMatch() {
    _timeCountDoen.Start(
        [this, match = Lifetime(thisMatch)](Worker::Context& worker) { StartTimeCountDown(worker, match); });
    RobotEngine::Instance().StartRandomScore();
}

// On the worker. It counts for itself, so the number of ticks does not depend on how soon the main
// thread gets to them.
void PvpMatch::StartTimeCountDown(Worker::Context& worker, Lifetime match) {
    Log::Debug("StartTimeCountDown start");
    for (int secondsLeft = pvpTime; secondsLeft > 0; --secondsLeft) {
        if (!worker.Sleep(kTick)) return;
        Log::Debug("StartTimeCountDown pvpCurrentTime:{}", secondsLeft);
        MainThread::Post(match, [this] { OnClockTick(); });
    }
    Log::Debug("StartTimeCountDown done");
    MainThread::Post(match, [this] { CalcPvpState(); });
}

void PvpMatch::OnClockTick() {
    // Shown before it is lowered: from 180, the first tick shows 180 and the last one 1, which
    // leaves 0 for the report.
    hud.ResidueTime(pvpCurrentTime, pvpTotalTime);
    if (pvpCurrentTime < kHurrySeconds) hud.StartCountDownAnim();
    --pvpCurrentTime;
}

void PvpMatch::AIScoreCallBack(int score) {
    MainThread::Post(*this, [this, score] {
        // The post is bound to the whole object and not to the match, so a late total can still
        // get here.
        if (!isUndecided) return;
        opponentScore = score;
        ShowScores();
    });
}

void PvpMatch::CalcPvpState() {
    if (!Stop()) return;
    if (playerScore == opponentScore) {
        UploadPvpResult("");
        return ShowResult(Result::Draw, false);
    }
    const bool won = playerScore > opponentScore;
    UploadPvpResult(won ? NetRequest::unionId() : RobotId());
    ShowResult(won ? Result::Won : Result::Lost, false);
    RobotEngine::Instance().RefreshRobotIntension(won);
}

void PvpMatch::GiveUpRobotMatch() {
    // The report reads both scores and the clock, so it goes out before resetPvpState.
    UploadPvpResult(RobotId());
    ShowResult(Result::Lost, false);
    resetPvpState();
}

void PvpMatch::UploadPvpResult(const std::string& successUnionId) const {
    PvpResultRequest result;
    result.skinId = UserDataController::Instance().GetUserInfo().skinId + 1;
    result.successUnionId = successUnionId;
    result.sourceUnionId = NetRequest::unionId();
    result.sourceScore = playerScore;
    result.targetUnionId = RobotId();
    result.targetScore = opponentScore;
    // A full match gives 600 - 0 = 600, and one given up with 100 seconds left gives 500.
    result.times = kReportedMatchSeconds - pvpCurrentTime;
    result.requestTime = GameHelper::GetTimeStamp();
    result.SetSingn();
    NetRequest::UploadPvpResult(result, {}, [](const std::string&) { ShowPvpToast("Pvp/UploadFail"); });
}

}  // namespace tuppo
