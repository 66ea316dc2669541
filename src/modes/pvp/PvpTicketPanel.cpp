/*
 * Lets the player claim tickets and keeps the two buttons in step with the day's claims. A click
 * re-reads those claims, then either uploads the free claim at once or first offers a video. Both
 * ways meet in UploadServer, where only the server's consent raises the stored count, informs the
 * opener through _getTicketSuccess and closes the popup. The hint and the midnight watch run under
 * thisOpening, which is renewed whenever the popup is refreshed or closed.
 */
#include "modes/pvp/PvpTicketPanel.h"

#include <fmt/format.h>

#include "adsdk/policy/AdEvents.h"
#include "adsdk/policy/AdsController.h"
#include "core/RewardOffer.h"
#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/analytics/FirebaseManager.h"
#include "services/net/NetRequest.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr int kVideosPerDay = 6;
constexpr int kAlreadyClaimedCode = 100002;
constexpr double kHintDelaySeconds = 3;
constexpr double kDayCheckSeconds = 1;
constexpr float kKoreanReceivedFontSize = 22;

}  // namespace

REGISTER_COMPONENT(PvpTicketPanel, GetFreeTicket, GetRewardAdTicket, Close)

Json PvpTicketPanel::TicketRecord(int count, std::string_view actionCode) {
    return {{"unionId", NetRequest::unionId()},
            {"propId", TicketProdId},
            {"count", count},
            {"actionCode", actionCode}};
}

void PvpTicketPanel::OnCreate() {
    m_freeBtnImage = &Part<Image>("m_freeBtnImage");
    m_freeBtnText = &Part<Text>("m_freeBtnText");
    m_adBtnImage = &Part<Image>("AdBtn");
    m_adBtnText = &Part<Text>("m_adBtnText");
    handView = &Part("handView");
    // ShowClaims may overwrite the size, so the template's own is kept for going back to.
    freeFontSize = m_freeBtnText->Format().fontSize;
}

void PvpTicketPanel::RefreshUi(std::function<void(int)> getTicketSuccess) {
    _getTicketSuccess = std::move(getTicketSuccess);
    thisOpening.Renew();
    handView->SetAlpha(0);
    ShowClaims();
    // ShowClaims has just set _getedFree, so the hint starts only while the free claim is open.
    if (_getedFree == 0) Tasks::Start(thisOpening, ShowHint());
    Tasks::Start(thisOpening, FollowMidnight());
}

void PvpTicketPanel::ShowClaims() {
    const bool freeTaken = Stored::TodayCount(Constant::PVP_TICKET_TODAY_FREE) > 0;
    const bool isKorean = Localization::CurrentLanguage().code == "ko";
    _getedFree = freeTaken ? 1 : 0;
    m_freeBtnImage->SetSprite(freeTaken ? kPvpButtonDisabled : kPvpButtonEnabled);
    m_freeBtnText->SetTerm(freeTaken ? "Pvp/Received" : "Pvp/Receive");
    m_freeBtnText->SetFontSize(freeTaken && isKorean ? kKoreanReceivedFontSize : freeFontSize);

    _getedRewardAd = Stored::TodayCount(Constant::PVP_TICKET_TODAY_AD);
    // Two videos today leave four, and a stored count above six shows 0 rather than a negative
    // number.
    const int videosLeft = std::max(kVideosPerDay - _getedRewardAd, 0);
    m_adBtnImage->SetSprite(videosLeft == 0 ? kPvpButtonDisabled : kPvpButtonEnabled);
    m_adBtnText->SetText(fmt::format("{}({})", GameHelper::GetTranslation("Pvp/TicketFree"), videosLeft));
}

Task PvpTicketPanel::ShowHint() {
    co_await Seconds(kHintDelaySeconds);
    if (IsOpen()) handView->SetAlpha(1);
}

Task PvpTicketPanel::FollowMidnight() {
    std::int64_t shownDay = GameHelper::GetTodaysTimeStamp();
    do {
        // The wait comes before the first IsOpen, which would end the watch at once if the popup
        // were still at scale 0.
        co_await Seconds(kDayCheckSeconds);
        const std::int64_t today = GameHelper::GetTodaysTimeStamp();
        // The exchange returns the day shown so far and stores today's, so a change of day redraws
        // the buttons once.
        if (std::exchange(shownDay, today) != today) ShowClaims();
    } while (IsOpen());
}

void PvpTicketPanel::GetFreeTicket() {
    Log::Debug("get free click");
    // The day may have changed since the buttons were drawn, so the click is judged by a fresh
    // read.
    ShowClaims();
    if (_getedFree == 1) return;
    FireBaseEventHelper::Track("TuppoCard_Free");
    Button& button = m_freeBtnImage->GetNode().Get<Button>();
    // The button stays off until the server answers, so a second tap can't send the claim twice.
    // Either answer turns it on again.
    button.SetInteractable(false);
    UploadServer(AccessType::Free, FreeCount, [&button](bool granted) {
        Log::Debug(BoolText(granted));
        button.SetInteractable(true);
    });
}

void PvpTicketPanel::GetRewardAdTicket() {
    Log::Debug("get reward ad click");
    ShowClaims();
    if (_getedRewardAd >= kVideosPerDay) return;
    FireBaseEventHelper::Track("TuppoCard_Ad");
    RewardOffer::VideoOrShare([this](RewardOffer::Answer answer) { ShowAD(std::move(answer), "ticket"); },
                              Bind([this](bool earned) {
                                  if (earned) UploadServer(AccessType::Ad, RewardAdCount);
                              }));
}

bool PvpTicketPanel::ShowAD(std::function<void(bool)> onADResult, const std::string& scene) {
    AdsController& ads = AdsController::Instance();
    const Json placement = {{"pl_id", ads.GetPlacementId(AdsPlacement::Ad)},
                            {"format", static_cast<int>(AdFormat::RewardedVideo)},
                            {"scene", "scene_pvp_" + scene}};
    // The click is reported before anything is shown, along with whether a video was ready. The
    // show is reported only if ShowAds accepts.
    Json click = {{"ad_ready", RewardOffer::IsVideoReady() ? 1 : 0}};
    click.update(placement);
    FirebaseManager::Instance().UploadFirebase("reward_btn_click", click);

    if (!ads.ShowAds(AdsPlacement::Ad, std::move(onADResult), AdsType::RewardVideo)) return false;
    FireBaseEventHelper::Track("ViewVideoReward");
    FirebaseManager::Instance().UploadFirebase("reward_ad_show", placement);
    return true;
}

void PvpTicketPanel::UploadServer(AccessType type, int count, std::function<void(bool)> callback) {
    const bool isFree = type == AccessType::Free;
    Json record = TicketRecord(count, isFree ? "free" : "ad");
    record["timeZone"] = GameHelper::GetTimeZone();

    const auto granted = [this, isFree, count, callback](const std::string&) {
        const char* key = isFree ? Constant::PVP_TICKET_TODAY_FREE : Constant::PVP_TICKET_TODAY_AD;
        // The free claim is stored as a mere 1, though it brings three tickets, while videos add
        // up: a stored 2 becomes 3.
        Stored::SetTodayCount(key, isFree ? 1 : Stored::TodayCount(key) + count);
        if (callback) callback(true);
        if (_getTicketSuccess) _getTicketSuccess(count);
        // Closing a popup that the player has left already would take the next one down with it.
        if (IsOpen()) Close();
    };
    const auto refused = [callback](const std::string& error) {
        ShowPvpError(error, {{kAlreadyClaimedCode, "Pvp/TodayReceived"}});
        if (callback) callback(false);
    };
    NetRequest::UploadProdChange(record, Bind(granted), Bind(refused));
}

bool PvpTicketPanel::IsOpen() const {
    // A popup of scale 0, or one that takes no input, counts as closed.
    return GetNode().Scale().x > 0 && GetNode().IsInteractable();
}

void PvpTicketPanel::Close() {
    // Ends the hint and the midnight watch. An upload isn't tied to this scope, so tickets granted
    // after closing can still reach the opener.
    thisOpening.Renew();
    handView->SetAlpha(0);
    CloseWithAnimation();
}

}  // namespace tuppo
