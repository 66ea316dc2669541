#include "stress/Friend.h"

#include "engine/base/Clock.h"
#include "services/net/NetRequest.h"

namespace tuppo {
namespace {

constexpr double kTurnSeconds = 3;
constexpr int kMapsToWin = 10;

}  // namespace

void Friend::Update() {
    if (Clock::FrameTime() < nextTime) return;
    if (nextTime == 0) NetRequest::UserLogin({{"unionId", kId}, {"nickname", "Friend"}}, {}, {});
    nextTime = Clock::FrameTime() + kTurnSeconds;

    Send("heart/notice", {}, [this](const std::string& room) { Answer(room); });
    if (!roomId.empty()) return Play();
    if (chance.Percent(eagerness)) {
        Send("room/invite", {{"beInviteUnionIdSub", NetRequest::unionId().substr(0, 8)}},
             [this](const std::string& room) { roomId = room; });
    }
}

void Friend::Answer(const std::string& invitation) {
    if (chance.Percent(20)) return;
    roomId = invitation;
    Send(chance.Percent(80) ? "notice/accept" : "notice/refuse", {{"roomId", roomId}});
}

void Friend::Play() {
    score += chance.Next(12);
    const bool leaves = chance.Percent(5 + eagerness);
    Send("heart/uploadScore", {{"roomId", roomId},
                               {"score", score},
                               {"mapCount", leaves && chance.Percent(20) ? kMapsToWin : 0},
                               {"giveUp", leaves && chance.Percent(75)}});
    if (!leaves) return;
    roomId.clear();
    score = 0;
}

void Friend::Send(const std::string& operation, Json body, std::function<void(const std::string&)> heard) {
    body["unionId"] = kId;
    body["timeZone"] = "UTC";
    const auto onReply = [heard](const std::string& payload) {
        if (heard && !payload.empty()) heard(ParseJson(payload).at("roomId"));
    };
    NetManager::Request("/pvpInvite/v1.7/" + operation, body, true, Bind(onReply), {});
}

}  // namespace tuppo
