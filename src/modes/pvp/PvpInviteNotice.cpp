/*
 * Lets one invitation at a time slide over the screen and carries the player's answer to the
 * server. Show creates the notice and Enter fills and places it; Accept or Refuse then locks the
 * buttons and sends the request. The handlers of the reply, and Dismiss too, end in Leave, which
 * slides the content out and destroys the node. The notice exists until then, so further
 * invitations are ignored even during the slide.
 */
#include "modes/pvp/PvpInviteNotice.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/PvpMatchPanel.h"
#include "modes/pvp/PvpRoom.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/net/NetRequest.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

constexpr Vec2 kStartOffset{0, 176};
constexpr Vec2 kRestOffset{0, -66};
// 176 + 66, so a notice at rest leaves to exactly where it started.
constexpr Vec2 kLeaveDistance{0, 242};
constexpr float kSlideSeconds = 0.3F;
constexpr double kStayOnTopSeconds = 0.1;

}  // namespace

REGISTER_COMPONENT(PvpInviteNotice, Accept, Refuse)

void PvpInviteNotice::Show(const RoomUserInfo& inviteUser) {
    if (_currentAlert || PvpMatchPanel::IsMatching()) return;
    Node& home = *Handle(Scenes::Find("Home"));
    _currentAlert = Templates::Instantiate("Prefabs/Pvp/PvpInviteNotice", home).Get<PvpInviteNotice>();
    _currentAlert->Enter(inviteUser);
}

void PvpInviteNotice::Dismiss() {
    if (_currentAlert) _currentAlert->Leave();
}

void PvpInviteNotice::Enter(const RoomUserInfo& inviteUser) {
    _inviteUser = inviteUser;
    ShowTuppo(Part<Image>("m_avatar"), inviteUser.skinId);
    Part<Text>("m_text").SetText(FillPlaceholders(GameHelper::GetTranslation("Pvp/InviteNotice"),
                                                  {{"{nickname}", inviteUser.nickname}}));

    m_content = &Part("m_content");
    // Both offsets count from the template's own place: if y is 100 there, the content starts at
    // 276 and rests at 34.
    const Vec2 place = m_content->Position();
    m_content->SetPosition(place + kStartOffset);
    Tween::Move(*m_content, place + kRestOffset, kSlideSeconds);

    // Screens and popups put themselves on top as they open. A notice left beneath one could not be
    // answered, and would keep every later invitation away.
    Timer::Every(*this, kStayOnTopSeconds, [this] { GetNode().SetAsLastSibling(); });
}

void PvpInviteNotice::Accept() {
    // The buttons stay locked, since success and failure both lead to Leave; a second tap could
    // otherwise send another answer.
    GetNode().SetInteractable(false);
    NetRequest::PvpInviteAccept(_inviteUser.roomId,
                                thisAnswer.Bind([this](const std::string& reply) { OnAccepted(reply); }),
                                thisAnswer.Bind([this](const std::string& error) { OnFailed(error); }));
}

void PvpInviteNotice::Refuse() {
    GetNode().SetInteractable(false);
    NetRequest::PvpInviteRefuse(_inviteUser.roomId, thisAnswer.Bind([this](const std::string&) { Leave(); }),
                                thisAnswer.Bind([this](const std::string& error) { OnFailed(error); }));
}

void PvpInviteNotice::OnAccepted(const std::string& reply) {
    // A reply without a room is a failure, and no accepted invitation to count.
    const RoomInfoResponse room = ReadOpenedRoom(reply);
    FireBaseEventHelper::Track("AcceptFriendPvp");
    PopUpManager::Instance().ShowPvpMatchPanelBeforeGame(room);
    Leave();
}

void PvpInviteNotice::OnFailed(const std::string& error) {
    ShowPvpError(error, {{kRoomUnknown, "Pvp/InviteRoomNoexist"},
                         {kRoomBegun, "Pvp/InviteRoomBegun"},
                         {kRoomClosed, "Pvp/InviteRoomNoexist"}});
    Leave();
}

void PvpInviteNotice::Leave() {
    // Only the first call counts: Dismiss can arrive while an answer is already closing the
    // notice, and a second slide would add to the first.
    if (std::exchange(isLeaving, true)) return;
    // Drops a reply still on its way, so a dismissed notice cannot open a match afterwards.
    thisAnswer.Renew();
    GetNode().SetInteractable(false);
    Tween::Move(*m_content, m_content->Position() + kLeaveDistance, kSlideSeconds).OnComplete([this] {
        GetNode().Destroy();
    });
}

}  // namespace tuppo
