/*
 * Runs the match screen: ranking, profile, tickets and the two ways into a match. UpdateRankShow
 * refreshes all of its data. A random match is paid before the search, so PvpStartMatch takes the
 * ticket first, OnSearchPaid opens the popup and CancelMatch refunds. A friend match is paid at
 * its start, through MatchSuccess, so giving up the wait costs nothing. ChangeTickets and
 * QueryTickets get their answers later and write the number through SetTicketCount, which keeps
 * the field and its text equal.
 */
#include "modes/pvp/PvpPanel.h"

#include <fmt/format.h>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/PvpInvitePanel.h"
#include "modes/pvp/PvpInviteReward.h"
#include "modes/pvp/PvpMatchPanel.h"
#include "modes/pvp/PvpProgress.h"
#include "modes/pvp/PvpTicketPanel.h"
#include "platform/Clipboard.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/net/NetRequest.h"
#include "services/net/RankingRecords.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"
#include "shell/TuppoConfig.h"
#include "shell/player/Stored.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr int kRankingRows = 100;
constexpr int kRankingRowsInKorea = 200;

struct TicketBalance {
    std::optional<int> count;
    RECORD_FIELDS(count)
};

// A missing configuration or match section does not count as ended; only a pvpPlayEntry that is
// present and false does.
bool HasPlayEnded() {
    const auto& config = TuppoConfig::Instance().configData;
    return config && config->pvpConfig && !config->pvpConfig->pvpPlayEntry;
}

}  // namespace

REGISTER_COMPONENT(PvpPanel, Close, StartRandomMatch, StartFriendPk, StartRule, OnClickCopy)

void PvpPanel::OnCreate() {
    PvpRanking::OnCreate();
    progress = &Part<PvpProgress>("progress");
    nicknameTxt = &Part<Text>("nicknameTxt");
    idTxt = &Part<Text>("idTxt");
    ticketCountTxt = &Part<Text>("ticketCountTxt");
    inviteCountTxt = &Part<Text>("inviteCountTxt");
    avatarImg = &Part<Image>("avatarImg");
    randomBtn = &Part<Image>("randomBtn");
    friendBtn = &Part<Image>("friendBtn");
    countDownTxt = &Part("countDownTxt");
}

void PvpPanel::Show() {
    // Read before the base call, after which the node may be active. A screen already in view
    // keeps its place, so showing it again does not cover a popup opened above it.
    const bool wasHidden = !GetNode().IsActive();
    ModeScreen::Show();
    if (wasHidden) GetNode().SetAsLastSibling();
}

void PvpPanel::UpdateRankShow() {
    if (HasPlayEnded()) {
        randomBtn->SetSprite(kPvpButtonDisabled);
        friendBtn->SetSprite(kPvpButtonDisabled);
        countDownTxt->SetActive(true);
    }
    progress->UpdateProgress(false, false);
    const bool isInKorea = UserDataController::Instance().GetUserInfo().country == "KR";
    RequestRanking(isInKorea ? kRankingRowsInKorea : kRankingRows, 0);
    ShowProfile();
    QueryTickets();
    ShowInviteCount();
}

void PvpPanel::ShowInviteCount() {
    const char* key = Constant::PVP_INVITE_TODY;
    inviteCount = Stored::TodayCount(key);
    if (inviteCount == 0 && Prefs::HasKey(key)) Stored::SetTodayCount(key, 0);
    inviteCountTxt->SetText(fmt::format("({}/{})", inviteCount, kPvpInvitesPerDay));
}

void PvpPanel::ShowProfile() {
    const UserProfile& profile = UserDataController::Instance().GetUserInfo();
    nicknameTxt->SetText(profile.nickname);
    idTxt->SetText(GameHelper::ShortId(profile.unionId));
    ShowTuppo(*avatarImg, profile.skinId);
}

void PvpPanel::OnSkinClaimed() {
    if (IsRunning()) UpdateRankShow();
}

void PvpPanel::ShowGift(Node& row, const RankingData* rankingData) {
    Node& gift = row.At("Gift");
    Node& reward = row.At("Reward");
    reward.SetActive(false);
    gift.SetActive(rankingData && !rankingData->rewardLabel.empty());
    // Past this point rankingData is not null, which the copy below relies on.
    if (!gift.IsActive()) return;

    // The entry is copied because the tap comes later, when the ranking data may have been
    // replaced.
    gift.Get<Button>().SetOnTap("ShowGift", row, [&reward, entry = *rankingData] {
        // With play over and pvpEntry still set, the player's own row opens the reward dialog;
        // otherwise the tap just reveals the picture in the row.
        if (HasPlayEnded() && TuppoConfig::Instance().Pvp().pvpEntry && IsMine(entry.unionId))
            return PvpInviteReward::Show(entry);
        reward.SetActive(true);
        ShowPvpGift(reward.At<Image>("Image"), entry.rewardLabel);
    });
}

bool PvpPanel::CheckPlayable() {
    const bool playable = TuppoConfig::Instance().Pvp().pvpPlayEntry;
    if (!playable) ShowPvpToast("Pvp/End");
    return playable;
}

void PvpPanel::StartRandomMatch() {
    if (!CheckPlayable()) return;
    FireBaseEventHelper::Track("ClickMatchOpponent");
    PvpStartMatch();
}

void PvpPanel::StartFriendPk() {
    if (!CheckPlayable()) return;
    FireBaseEventHelper::Track("ClickFriendPK");
    PvpStartInviteMatch();
}

void PvpPanel::StartRule() {
    PopUpManager::Instance().ShowPvpRulePanel();
}

void PvpPanel::OnClickCopy() {
    Log::Debug("click copy");
    Clipboard::Get().SetText(GameHelper::ShortId(NetRequest::unionId()));
    ShowPvpToast("Pvp/CopySuccess");
}

void PvpPanel::PvpStartMatch() {
    // The ticket count drops only when the server answers, so a second tap before that would still
    // see the old number and pay twice.
    if (isPayingForSearch) return;
    // A claim only adds tickets; the player starts the search with another tap.
    if (ticketCount <= 0)
        return PopUpManager::Instance().ShowPvpTicketPanel(
            Bind([this](int count) { GetTicketSuccess(count); }));
    isPayingForSearch = true;
    ChangeTickets(-1, [this](bool paid) { OnSearchPaid(paid); });
}

void PvpPanel::OnSearchPaid(bool paid) {
    isPayingForSearch = false;
    if (!paid) return ShowPvpError();
    // While a slow server answered, the player may have left, or have accepted an invitation.
    if (!IsRunning() || PvpMatchPanel::IsMatching()) return CancelMatch("");
    // No success callback, since the ticket is already paid; the empty room id asks for the robot.
    PopUpManager::Instance().ShowPvpMatchPanel(
        {}, Bind([this](const std::string& roomId) { CancelMatch(roomId); }), "", "");
}

void PvpPanel::PvpStartInviteMatch() {
    // While a payment is pending, ticketCount is still too high: with one ticket left it reads 1,
    // and the dialog would take that ticket as available.
    if (isPayingForSearch) return;
    const auto waitForFriend = [this](const std::string& roomId, const std::string& friendId) {
        // Cancelling needs no callback, as nothing has been charged yet.
        PopUpManager::Instance().ShowPvpMatchPanel(
            Bind([this](const std::string& startedRoom) { MatchSuccess(startedRoom); }), {}, roomId,
            friendId);
    };
    PvpInvitePanel::Show(ticketCount, Bind([this](int count) { GetTicketSuccess(count); }),
                         Bind(waitForFriend));
}

void PvpPanel::GetTicketSuccess(int count) {
    ShowPvpToast("Pvp/ReceiveSuccess");
    SetTicketCount(ticketCount + count);
}

void PvpPanel::MatchSuccess(const std::string& roomId) {
    Log::Debug("match success");
    if (roomId.empty()) return;
    ChangeTickets(-1);
    // The invite is counted when the match starts, not when it is sent, so an unanswered one does
    // not use up one of the day's five.
    Stored::SetTodayCount(Constant::PVP_INVITE_TODY, Stored::TodayCount(Constant::PVP_INVITE_TODY) + 1);
}

void PvpPanel::CancelMatch(const std::string& roomId) {
    if (roomId.empty()) ChangeTickets(1);
}

void PvpPanel::QueryTickets() {
    // A late reply to an earlier query must not overwrite the result of this one.
    thisTicketQuery.Renew();
    NetRequest::GetProdCount({{"unionId", NetRequest::unionId()}, {"propId", PvpTicketPanel::TicketProdId}},
                             thisTicketQuery.Bind([this](const std::string& reply) {
                                 const auto tickets = ReadJson<std::optional<TicketBalance>>(reply);
                                 if (tickets && tickets->count) SetTicketCount(*tickets->count);
                             }));
}

void PvpPanel::SetTicketCount(int count) {
    ticketCount = count;
    ticketCountTxt->SetText(std::to_string(count));
}

void PvpPanel::ChangeTickets(int count, std::function<void(bool)> done) {
    NetRequest::UploadProdChange(PvpTicketPanel::TicketRecord(count, "play"),
                                 Bind([this, count, done](const std::string&) {
                                     // Adds to the count at the time of the reply, so changes that
                                     // overlap sum up: from 3, a -1 and a +1 end at 3 in either
                                     // order.
                                     SetTicketCount(ticketCount + count);
                                     if (done) done(true);
                                 }),
                                 Bind([done](const std::string&) {
                                     if (done) done(false);
                                 }));
}

std::string PvpPanel::GetEffectiveTimeStr() {
    // Whole hours, rounded down: 183600000 ms are 51 hours and give "2d 3h".
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(
        std::chrono::milliseconds(TuppoConfig::Instance().Pvp().pvpEffectiveTime));
    return fmt::format("{}d {}h", hours.count() / 24, hours.count() % 24);
}

}  // namespace tuppo
