// The home panel's rule for interstitials.
#include "adsdk/ZubTerSDKKelvoPluginClient.h"
#include "adsdk/policy/InterstitialAdUtil.h"
#include "engine/base/Strings.h"
#include "engine/store/Prefs.h"
#include "platform/Device.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/Constant.h"
#include "shell/home/HomePanel.h"

namespace tuppo {
namespace {

/// Reports the case and the opportunity, and tells whether an interstitial is ready for it.
bool Announce(const char* caseType) {
    FireBaseEventHelper::Track("show_inter_case", {{"case_step", "will_show"}, {"case_type", caseType}});
    return InterstitialAdUtil::Instance().ReportOpportunity();
}

void ShowForCounter(const char* caseType, const char* counterKey) {
    if (!Announce(caseType)) return;
    Prefs::SetInt(counterKey, 0);
    Prefs::Save();
    InterstitialAdUtil::Instance().Show();
}

}  // namespace

void HomePanel::ShowInterstitialAd() {
    const int giveUps = Prefs::GetInt(Constant::GiveUpCount);
    const int fails = Prefs::GetInt(Constant::FailCount);
    const std::string status = fmt::format(
        "success:{},{}.giveup:{},{},{}.fail:{},{},{}.net:{}.{}", BoolText(Constant::ShowAdSuccessToHomePage),
        BoolText(SuccessToGame), BoolText(Constant::ShowAdQuiteGame), giveUps, Constant::SumQuiteGame,
        BoolText(Constant::ShowAdFailToHomePage), fails, Constant::SumFailToHomePage,
        Name(Device::Get().Reachability()), Constant::ShowAdTest);
    FireBaseEventHelper::Track("show_inter_case", {{"case_step", "start"}, {"case_status", status}});

    if (Constant::ShowAdSuccessToHomePage && SuccessToGame) {
        if (!Announce("game_success")) return;
        SuccessToGame = false;
        InterstitialAdUtil::Instance().Show();
    } else if (Constant::ShowAdQuiteGame && giveUps >= Constant::SumQuiteGame) {
        ShowForCounter("game_giveup", Constant::GiveUpCount);
    } else if (Constant::ShowAdFailToHomePage && fails >= Constant::SumFailToHomePage) {
        ShowForCounter("game_fail", Constant::FailCount);
    }
}

void HomePanel::DebugView() {
    ZubSDK::ZubTerSDKKelvoPluginClient::GetZubTerSDKKelvoPluginClient().ShowDebugView();
}

}  // namespace tuppo
