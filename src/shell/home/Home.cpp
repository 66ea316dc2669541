/*
 * Sets up the home scene and, if the config allows match play, keeps asking the server for a
 * friend's invitation. The flag `checkNotice` rules the polling: the config sets it first, and
 * game and match events change it through `SetCheckNotice`. `PollNotice` keeps the chain going by
 * arming the next timer itself.
 */
#include "shell/home/Home.h"

#include "core/GameController.h"
#include "engine/base/Clock.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "modes/pvp/PvpInviteNotice.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/net/NetRequest.h"
#include "services/net/ReplyRecords.h"
#include "shell/TuppoConfig.h"
#include "shell/audio/AudioController.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr double kPollSeconds = 1.5;

}  // namespace

REGISTER_COMPONENT(Home)

void Home::InitGamePanel() {
    GameController::Instance().StartGame(Mode::DEFAULT, 0, false);
}

void Home::OnCreate() {
    instance = this;
    const UserProfile& profile = UserDataController::Instance().GetUserInfo();
    NetRequest::UserLogin({{"unionId", profile.unionId}, {"nickname", profile.nickname}});
    Templates::Instantiate("Prefabs/HomePanel/HomePanel", GetNode());
    PopUpManager::Instance().SetRoot(Templates::Instantiate("Prefabs/PopupPanel/PopupPanel", GetNode()));
    PlayMusicIfOn(BgmType::HOME);
    FireBaseEventHelper::Track("MainPageView");

    lastPollTime = Clock::FrameTime();
    SetCheckNotice(TuppoConfig::Instance().Pvp().pvpPlayEntry);
    // With match play off nothing subscribes, since the end of a game would otherwise switch the
    // polling on.
    if (checkNotice) WatchForInvitations();
}

void Home::WatchForInvitations() {
    GameController& game = GameController::Instance();
    game.GameStateChangeSubject.Subscribe(*this, [this](const std::string& text) {
        const Json notice = ParseJson(text);
        SetCheckNotice(notice.at("state") == false || notice.at("mode") != static_cast<int>(Mode::PVP));
    });
    game.MatchStateChangeSubject.Subscribe(*this, [this](bool inMatch) { SetCheckNotice(!inMatch); });
}

double Home::fTime() const {
    return Clock::FrameTime() - lastPollTime;
}

void Home::SetCheckNotice(bool value) {
    checkNotice = value;
    nextPoll.Stop();
    if (checkNotice)
        nextPoll = Timer::After(*this, std::max(0.0, kPollSeconds - fTime()), [this] { PollNotice(); });
}

void Home::PollNotice() {
    lastPollTime = Clock::FrameTime();
    // Armed before the request goes out, so a slow or failed reply doesn't hold up the next poll.
    nextPoll = Timer::After(*this, kPollSeconds, [this] { PollNotice(); });
    NetRequest::PvpInviteNotice(Bind([this](const std::string& payload) {
        // A slow reply can arrive when a match has begun.
        if (!checkNotice || payload.empty()) return;
        const auto inviter = ReadJson<RoomUserInfo>(payload);
        if (!inviter.roomId.empty()) PvpInviteNotice::Show(inviter);
    }));
}

}  // namespace tuppo
