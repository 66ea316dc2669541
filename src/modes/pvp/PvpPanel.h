#pragma once

#include <string>

#include "modes/ModeScreen.h"
#include "modes/pvp/PvpRanking.h"

namespace tuppo {

class PvpProgress;

/// The match screen: the ranking, the player's id and tickets, and the two ways to play. It spends and
/// refunds the tickets of both.
class PvpPanel : public ModeScreen<PvpPanel, PvpRanking> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpPanel";

    /// Comes up above the other screens: a friend's match can begin from any of them.
    void Show();

    void StartRandomMatch();
    void StartFriendPk();
    void StartRule();
    void OnClickCopy();

    /// Spends a ticket and opens the robot search; without one, offers tickets instead.
    void PvpStartMatch();
    void PvpStartInviteMatch();

    void GetTicketSuccess(int count);
    /// An invited match has started, which costs the inviter a ticket and one of the day's invitations.
    void MatchSuccess(const std::string& roomId);
    /// A search was cancelled. Only the robot search has been paid for.
    void CancelMatch(const std::string& roomId);
    /// The player wears a new skin, which the avatar, the ranking and the collection bar have to show.
    void OnSkinClaimed();

    /// The configuration's `pvpEffectiveTime` as "2d 5h".
    static std::string GetEffectiveTimeStr();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateRankShow(); }
    void ShowGift(Node& row, const RankingData* rankingData) override;

    void UpdateRankShow();
    void ShowProfile();
    void ShowInviteCount();
    void QueryTickets();
    void SetTicketCount(int count);
    /// `done` learns whether the server recorded the change.
    void ChangeTickets(int count, std::function<void(bool)> done = {});
    void OnSearchPaid(bool paid);
    /// Tells the player when play has ended.
    static bool CheckPlayable();

    PvpProgress* progress = nullptr;
    Text* nicknameTxt = nullptr;
    Text* idTxt = nullptr;
    Text* ticketCountTxt = nullptr;
    Text* inviteCountTxt = nullptr;
    Image* avatarImg = nullptr;
    Image* randomBtn = nullptr;
    Image* friendBtn = nullptr;
    Node* countDownTxt = nullptr;

    int inviteCount = 0;
    /// The server's last count, adjusted by every change since.
    int ticketCount = 0;
    bool isPayingForSearch = false;
    Scope thisTicketQuery;
};

}  // namespace tuppo
