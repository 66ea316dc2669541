/*
 * Carries out a confirmed give-up: the press is tracked at once, while the counts and the end of
 * the game wait until the dialog has closed.
 */
#include "core/screen/GiveupDialog.h"

#include "adsdk/policy/NoAdsUtil.h"
#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/Constant.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr double kClosingSeconds = 0.35;

}  // namespace

void GiveUpAfterClosing(const Component& dialog, const char* caseType) {
    FireBaseEventHelper::Track("click_btn_case", {{"case_type", caseType}});
    Timer::After(dialog, kClosingSeconds, [] {
        // The level may be gone when the delay ends; then nothing is counted or given up.
        if (!GameMain::Instance().HasLevel()) return;
        NoAdsUtil::Instance().AddGameFailCount();
        Stored::Increment(Constant::GiveUpCount);
        Log::Debug("give up challenge");
        GameController::Instance().GiveUp();
    });
}

}  // namespace tuppo
