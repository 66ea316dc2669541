#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/net/ReplyRecords.h"

namespace tuppo {

/// A friend's invitation, which slides in and stays above whatever is on the screen until it is answered.
class PvpInviteNotice : public Component {
public:
    /// Ignored while a notice exists or a match is being made.
    static void Show(const RoomUserInfo& inviteUser);
    /// Sends an open notice away unanswered.
    static void Dismiss();

    void Accept();
    void Refuse();

private:
    void Enter(const RoomUserInfo& inviteUser);
    void OnAccepted(const std::string& reply);
    void OnFailed(const std::string& error);
    void Leave();

    static inline Handle<PvpInviteNotice> _currentAlert;

    Node* m_content = nullptr;
    RoomUserInfo _inviteUser;
    bool isLeaving = false;
    Scope thisAnswer;
};

}  // namespace tuppo
