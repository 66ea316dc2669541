/*
 * Takes a friend's id and opens a room for the two players. StartFirendMatch checks the daily
 * limit, then the id, then the tickets, and DoInviteFriend sends the request; OnInvited hands the
 * new room to the callback given to Show and closes the dialog. Tickets are only required here,
 * not spent: PvpPanel charges one when the match starts.
 */
#include "modes/pvp/PvpInvitePanel.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/PvpProgress.h"
#include "modes/pvp/PvpRoom.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/net/NetRequest.h"
#include "shell/Constant.h"
#include "shell/player/Stored.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr float kShakeSeconds = 0.4F;
constexpr float kShakeStrength = 4;

}  // namespace

REGISTER_COMPONENT(PvpInvitePanel, StartFirendMatch, Close)

void PvpInvitePanel::Show(int ticketCount, std::function<void(int)> ticketSuccess,
                          InviteCallback inviteSuccess) {
    PvpInvitePanel& dialog = Replace(_currentAlert, "Prefabs/Pvp/PvpInvitePanel");
    dialog._ticketCount = ticketCount;
    dialog._ticketSuccess = std::move(ticketSuccess);
    dialog._inviteSuccess = std::move(inviteSuccess);
}

void PvpInvitePanel::Dismiss() {
    if (_currentAlert) _currentAlert->GetNode().Destroy();
}

void PvpInvitePanel::OnCreate() {
    m_nameInputArea = &Part("m_nameInputArea");
    m_inviteBtn = &Part("m_inviteBtn");
    m_nameInputArea->Get<InputField>().onEndEdit.Subscribe(
        *this, [this](const std::string& text) { OnNameEditEnd(text); });
    Open(Part("m_BgView"), Part("m_AlertView"));
    ReadInviteCount();
    Part<PvpProgress>("m_progress").UpdateProgress(true, false);
}

void PvpInvitePanel::OnNameEditEnd(const std::string& text) {
    // An edit that ends empty keeps the id entered before.
    if (!text.empty()) editingID = text;
}

void PvpInvitePanel::ReadInviteCount() {
    _inviteCount = Stored::TodayCount(Constant::PVP_INVITE_TODY);
    m_inviteBtn->Get<Image>().SetSprite(_inviteCount >= kPvpInvitesPerDay ? kPvpButtonDisabled
                                                                          : kPvpButtonEnabled);
}

void PvpInvitePanel::StartFirendMatch() {
    // Read again at the tap, as the count behind the button's picture dates from the opening of
    // the dialog.
    ReadInviteCount();
    if (_inviteCount >= kPvpInvitesPerDay) return ShowPvpToast("Pvp/InviteNotChance");
    if (editingID.empty()) {
        Tween::Shake(*m_nameInputArea, kShakeSeconds, kShakeStrength);
        return ShowPvpToast("Pvp/InviteInputTip1");
    }
    if (_ticketCount > 0) return DoInviteFriend();

    // The match screen has to hear of the tickets even when this dialog is gone by then.
    PopUpManager::Instance().ShowPvpTicketPanel(
        [dialog = Handle(this), ticketSuccess = _ticketSuccess](int count) {
            // The dialog keeps its own copy of the ticket count, which the match screen's callback
            // does not reach.
            if (dialog) dialog->_ticketCount += count;
            ticketSuccess(count);
            // Checked again because the callback in between may have removed the dialog.
            if (dialog) dialog->DoInviteFriend();
        });
}

void PvpInvitePanel::DoInviteFriend() {
    // The flag is lifted only on failure; after a success the dialog closes, so a second
    // invitation cannot follow from it.
    if (IsClosing() || std::exchange(isSending, true)) return;
    // Held by handle instead of Bind, because the reply must be dealt with even if the dialog is
    // gone. The id is copied, as the field can be edited while the request is under way.
    const auto opened = [dialog = Handle(this), friendId = editingID](const std::string& reply) {
        const std::string roomId = ReadOpenedRoom(reply).roomId;
        // Nobody would be waiting for the friend in the room of a dialog that was closed meanwhile.
        if (!dialog || dialog->IsClosing()) return NetRequest::PvpInviteRefuse(roomId);
        dialog->OnInvited(roomId, friendId);
    };
    NetRequest::PvpInviteById(editingID, opened, Bind([this](const std::string& error) {
                                  isSending = false;
                                  ShowPvpError(error, {{kRoomNoSuchPlayer, "Pvp/InviteInputTip2"},
                                                       {kRoomNoInvitesLeft, "Pvp/InviteNotChance"},
                                                       {kRoomSelfInvite, "Pvp/InviteNotSeft"}});
                              }));
}

void PvpInvitePanel::OnInvited(const std::string& roomId, const std::string& friendId) {
    FireBaseEventHelper::Track("ClickFriendPvp");
    _inviteSuccess(roomId, friendId);
    Close();
}

}  // namespace tuppo
