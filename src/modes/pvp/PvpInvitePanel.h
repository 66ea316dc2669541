#pragma once

#include <functional>
#include <string>

#include "modes/pvp/PvpAlert.h"

namespace tuppo {

/// The dialog in which the player types a friend's id and invites them.
class PvpInvitePanel : public PvpAlert {
public:
    using InviteCallback = std::function<void(const std::string& roomId, const std::string& friendId)>;

    /// `ticketSuccess` hears of tickets claimed on the way, and `inviteSuccess` of the opened room.
    static void Show(int ticketCount, std::function<void(int count)> ticketSuccess,
                     InviteCallback inviteSuccess);
    /// Destroys an open dialog at once.
    static void Dismiss();

    void StartFirendMatch();

private:
    void OnCreate() override;
    void OnNameEditEnd(const std::string& text);
    void ReadInviteCount();
    void DoInviteFriend();
    void OnInvited(const std::string& roomId, const std::string& friendId);

    static inline Handle<PvpInvitePanel> _currentAlert;

    Node* m_nameInputArea = nullptr;
    Node* m_inviteBtn = nullptr;

    int _ticketCount = 0;
    int _inviteCount = 0;
    std::function<void(int)> _ticketSuccess;
    InviteCallback _inviteSuccess;
    std::string editingID;
    bool isSending = false;
};

}  // namespace tuppo
