/*
 * Fills and opens the fail panel, then turns its buttons into a retry, an exit or a share. Show
 * fills in the panel before it commits the loss through the callback it was given. Daily and
 * crazy-third losses differ in what is reported, how the retry button is labelled and how the
 * retry starts. A retry also counts towards an interstitial.
 */
#include "core/screen/GameFailedPanel.h"

#include <fmt/format.h>

#include "adsdk/policy/InterstitialAdUtil.h"
#include "core/GameController.h"
#include "core/board/GameData.h"
#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"
#include "shell/player/Stored.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr int kTipCount = 12;
constexpr int kNoSkin = -1;

/// Every so many retries bring an interstitial. Without one ready, the next retry tries again.
void CountRetry() {
    const int retries = Stored::Increment(Constant::TryAgainCount);
    const std::string status =
        fmt::format("status:{},{},{}.net:{}.{}", BoolText(Constant::ShowAdFailToTryAgain), retries,
                    Constant::SumFailToTryAgain, Name(Device::Get().Reachability()), Constant::ShowAdTest);
    FireBaseEventHelper::Track("show_inter_case", {{"case_step", "click_restart"}, {"case_status", status}});
    // The test is >= because the count can pass the threshold while no interstitial is ready.
    if (Constant::ShowAdFailToTryAgain && retries >= Constant::SumFailToTryAgain)
        InterstitialAdUtil::Instance().ShowForCounter(Constant::TryAgainCount);
}

}  // namespace

REGISTER_COMPONENT(GameFailedPanel, OnClickRestart, OnClickExit, OnClickShare)

void GameFailedPanel::Show(const CommitAction& commitAction) {
    Open();
    OnShow();
    ScaleIn(PanelContent());
    // False says that no new skin was won, which GameMain passes on to UploadResult.
    commitAction(false);
}

void GameFailedPanel::OnShow() {
    Part<Text>("randomTip").SetTerm(fmt::format("GameEnd/RandomTip{}", random.Next(1, kTipCount + 1)));
    // GameMain adds the lost game to today's record only after Show returns.
    const int tries = UserDataController::Instance().GetUserTodayRecord().tryTimes;
    Part<Text>("testCountText").SetParameter("count", std::to_string(tries));
    UpdateChallengeBtnStatus();
    if (GameController::Instance().IsLv3Game()) {
        ReportCrazyThirdResult(false, kNoSkin);
    } else {
        ShowCountryRank();
    }
}

void GameFailedPanel::UpdateChallengeBtnStatus() {
    const Node& reChallangeBtn = Part("reChallangeBtn");
    if (GameController::Instance().IsLv3Game()) {
        ShowTries(reChallangeBtn, "CrazyMenu/challenge_Again");
    } else {
        SetLabel(reChallangeBtn, GameHelper::GetTranslation("challenge"), false);
    }
}

void GameFailedPanel::OnClickRestart() {
    // Counted before the mode is looked at, so crazy-third retries count too.
    CountRetry();
    FireBaseEventHelper::Track("ClickTryAgainFromFailPage", {{"which", GameData::usingGame->level + 1}});
    GameController& controller = GameController::Instance();
    if (controller.IsLv3Game()) return TryCrazyThird();
    // The game starts through the panel's closing. The captured reference is to the singleton, so
    // it outlives this call.
    Close(PanelContent(), [&controller] { controller.StartGame(controller.gameMode, 0, false); });
}

void GameFailedPanel::OnClickExit() {
    Stored::Increment(Constant::FailCount);
    ExitToHome("game_fail");
}

void GameFailedPanel::OnClickShare() {
    GameController::Instance().Share({});
}

}  // namespace tuppo
