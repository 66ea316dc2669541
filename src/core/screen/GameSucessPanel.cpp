/*
 * Runs the win panel from the finish to the commit of the result. Show resets the state and
 * branches: a crazy-third win is reported and committed at once, while a daily win leads through
 * the skin page, if a skin is granted, to the join-group page and the nickname prompt, whose
 * confirmation commits it. acquireNewSkin carries the grant from GetAndShowNewSkin to the commit,
 * and editingName carries the checked name from the input field to the confirm button. The
 * anniversary pass runs beside this and can grant a skin through the same page.
 */
#include "core/screen/GameSucessPanel.h"

#include <fmt/format.h>

#include "core/GameController.h"
#include "core/board/GameData.h"
#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Graphemes.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "modes/events/AnniversaryPass.h"
#include "modes/events/ZubActivityConfig.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/net/NetRequest.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"
#include "shell/player/SkinController.h"
#include "shell/player/Stored.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr int kAnniversarySkin = 35;
constexpr int kBlindBoxSkin = 39;
constexpr int kCrazyThirdSkin = 40;
constexpr int kNameWidth = 18;
constexpr float kShakeSeconds = 0.4F;
constexpr float kShakeStrength = 4;

bool Owns(int skinId) {
    return SkinController::Instance().HasOwner(skinId);
}

}  // namespace

REGISTER_COMPONENT(GameSucessPanel, OnClickSkin, OnClickChangeName, OnClickChallengeLv3, OnClickExit)

void GameSucessPanel::OnCreate() {
    joinGroupPanel = &Part("joinGroupPanel");
    getSkinPanel = &Part("getSkinPanel");
    namePanel = &Part("namePanel");
    nameInputArea = &Part<InputField>("nameInputArea");
    nameInputArea->onEndEdit.Subscribe(*this, [this](const std::string& text) { OnNameEditEnd(text); });
}

void GameSucessPanel::Show(CommitAction commit) {
    commitAction = std::move(commit);
    acquireNewSkin = false;
    // Opening renews the scope that owns the tweens, so it comes before the branches below start
    // theirs.
    Open();
    namePanel->SetActive(false);
    ShowTime();
    UpdateChallengeBtnStatus();
    if (GameController::Instance().IsLv3Game()) {
        ShowCrazyThirdWin();
    } else {
        ShowDailyWin();
    }
    // Set last, because the branches above may have put a new skin on the player.
    Part<Image>("usingSkinIcon").SetSprite(SkinController::Instance().getUserSkin());
}

// Minutes are not split into hours: 3700 seconds read as 61 and 40.
void GameSucessPanel::ShowTime() {
    const std::int64_t seconds = GameData::usingGame->GetDeltaTime();
    Part<Text>("timeText")
        .SetText(FillPlaceholders(
            GameHelper::GetTranslation("GameEnd/CostTime"),
            {{"{mm}", fmt::format(" {} ", seconds / 60)}, {"{ss}", fmt::format(" {} ", seconds % 60)}}));
}

void GameSucessPanel::UpdateChallengeBtnStatus() {
    const bool again = GameController::Instance().IsLv3Game();
    ShowTries(Part("challengeBtn"), again ? "CrazyMenu/challenge_Again" : "CrazyMenu/challenge");
}

void GameSucessPanel::ShowCrazyThirdWin() {
    Part<Text>("titleText").SetTerm("CrazyMenu/pass");
    // Before the skin is granted, so that the server hears that it is new.
    ReportCrazyThirdResult(true, kCrazyThirdSkin);
    if (Owns(kCrazyThirdSkin)) {
        ShowJoinGroupPanel();
    } else {
        GetAndShowNewSkin(kCrazyThirdSkin);
    }
    // Comes last, because the grant above decides the flag that is passed.
    commitAction(acquireNewSkin);
}

// A positive todayJoinGroup passes over the skin. Otherwise the blind-box skin goes first while
// its event is on and it is not owned yet, and a random one is the fallback.
void GameSucessPanel::ShowDailyWin() {
    Part<Text>("titleText").SetTerm("GameEnd/Tip2");
    ShowCountryRank();
    if (UserDataController::Instance().GetUserTodayRecord().todayJoinGroup > 0) {
        ShowJoinGroupPanel();
    } else if (ZubActivityConfig::Instance().IsBlindBoxSpecialOn() && !Owns(kBlindBoxSkin)) {
        GetAndShowNewSkin(kBlindBoxSkin);
    } else {
        RandomGetSkin();
    }
}

void GameSucessPanel::RandomGetSkin() {
    const std::vector<int> pool = SkinController::Instance().GetAvaliableSkins();
    // An empty pool has no index to draw, so the skin page is skipped.
    if (pool.empty()) return ShowJoinGroupPanel();
    GetAndShowNewSkin(pool[random.Next(static_cast<int>(pool.size()))]);
}

void GameSucessPanel::GetAndShowNewSkin(int skinId) {
    acquireNewSkin = true;
    SkinController::Instance().AddNewSkin(skinId);
    // The new skin is also put on, because GameMain::UploadResult sends the worn skin as the
    // acquired one.
    UserDataController::Instance().SetUserSkin(skinId);
    Part<Image>("getSkinIcon").SetSprite(SkinController::Instance().getSkinFromId(skinId));
    joinGroupPanel->SetActive(false);
    getSkinPanel->SetActive(true);
    ScaleIn(*getSkinPanel);
}

void GameSucessPanel::ShowJoinGroupPanel() {
    getSkinPanel->SetActive(false);
    joinGroupPanel->SetActive(true);
    // A double tap on the skin page must not leave before the nickname is asked for.
    joinGroupPanel->SetInteractable(false);
    // The tween belongs to this opening, so a panel that is closed meanwhile does not ask for the
    // name.
    ScaleIn(PanelContent()).OnComplete([this] { OnShow(); });
}

void GameSucessPanel::OnShow() {
    joinGroupPanel->SetInteractable(true);
    // A crazy-third win does not wait for a name to be committed.
    if (GameController::Instance().IsLv3Game()) return;
    editingName = UserDataController::Instance().GetUserInfo().nickname;
    nameInputArea->SetText(editingName);
    namePanel->SetActive(true);
    namePanel->SetInteractable(true);
    ScaleIn(Part("namePanelContent"));
}

void GameSucessPanel::OnNameEditEnd(const std::string& text) {
    // What is kept is checked, not what was typed, so that no cut can leave a blank name to store.
    const std::string kept = GameHelper::SubString(text, kNameWidth);
    editingName = Graphemes::IsBlank(DecodeUtf8(kept)) ? "" : kept;
    nameInputArea->SetText(editingName);
}

void GameSucessPanel::OnClickChangeName() {
    if (editingName.empty()) {
        Tween::Shake(nameInputArea->GetNode(), kShakeSeconds, kShakeStrength);
        return;
    }
    // Stored before the commit, since the upload reads the nickname from the user data.
    UserDataController::Instance().SetUserNickName(editingName);
    commitAction(acquireNewSkin);
    // Blocks a second press while the prompt scales out, which would commit the result twice.
    namePanel->SetInteractable(false);
    ScaleOut(Part("namePanelContent")).OnComplete([this] { namePanel->SetActive(false); });
}

void GameSucessPanel::OnClickChallengeLv3() {
    FireBaseEventHelper::Track("ClickTryAgainFromSuccessPage");
    TryCrazyThird();
}

void GameSucessPanel::CheckAnniversary() {
    const ZubActivityConfig& events = ZubActivityConfig::Instance();
    if (!events.IsAnniversaryOn()) return;
    const DateTime start = events.Anniversary()->startDateTime();
    const DateTime end = events.Anniversary()->endDateTime();
    const DateTime now = DateTime::Now();
    const std::string today = now.Format("MM/dd");
    if (now < start || now >= end || AnniversaryPass::IsStamped(today)) return;

    // Part days are dropped: an event of 7 days and 5 hours needs 7 stamps.
    const int days = static_cast<int>(std::chrono::floor<std::chrono::days>(end - start).count());
    // The day is captured, so an answer that comes after midnight still stamps the day that was
    // asked for.
    NetRequest::ReceiveAnniversay(
        Bind([this, today, days](const std::string&) { StampAnniversaryPass(today, days); }));
}

void GameSucessPanel::StampAnniversaryPass(const std::string& day, int daysOfAnniversary) {
    // Checked again, because two requests can be on their way before the first answer stamps the
    // day, and a duplicate would count towards the skin.
    if (AnniversaryPass::IsStamped(day)) return;
    std::vector<std::string> days = AnniversaryPass::StampedDays();
    days.push_back(day);
    Stored::Save(Constant::ANNI_PASS_DATE, days);
    if (std::ssize(days) >= daysOfAnniversary && !Owns(kAnniversarySkin)) GetAndShowNewSkin(kAnniversarySkin);
}

}  // namespace tuppo
