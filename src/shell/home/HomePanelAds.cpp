/*
 * Decides whether a return to the home screen brings an interstitial, and logs the state behind
 * the decision. It weighs the switches and limits in `Constant`, two stored counters and the
 * `SuccessToGame` flag. The first reason that applies ends the search, even if its ad is not
 * shown.
 */
#include <fmt/format.h>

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

void Announce(const char* caseType) {
    FireBaseEventHelper::Track("show_inter_case", {{"case_step", "will_show"}, {"case_type", caseType}});
}

}  // namespace

void HomePanel::ShowInterstitialAd() {
    const int giveUps = Prefs::GetInt(Constant::GiveUpCount);
    const int fails = Prefs::GetInt(Constant::FailCount);
    // Sent at each call, also when no case below applies. Each group has its switch first, then
    // the value and, for the counters, the limit.
    const std::string status = fmt::format(
        "success:{},{}.giveup:{},{},{}.fail:{},{},{}.net:{}.{}", BoolText(Constant::ShowAdSuccessToHomePage),
        BoolText(SuccessToGame), BoolText(Constant::ShowAdQuiteGame), giveUps, Constant::SumQuiteGame,
        BoolText(Constant::ShowAdFailToHomePage), fails, Constant::SumFailToHomePage,
        Name(Device::Get().Reachability()), Constant::ShowAdTest);
    FireBaseEventHelper::Track("show_inter_case", {{"case_step", "start"}, {"case_status", status}});

    InterstitialAdUtil& interstitial = InterstitialAdUtil::Instance();
    if (Constant::ShowAdSuccessToHomePage && SuccessToGame) {
        Announce("game_success");
        // Without a go-ahead the flag stays set, so the win is tried again at the next visit
        // unless a new daily game clears it first.
        if (!interstitial.ReportOpportunity()) return;
        SuccessToGame = false;
        interstitial.Show();
    } else if (Constant::ShowAdQuiteGame && giveUps >= Constant::SumQuiteGame) {
        // The limit itself is enough: with a limit of 3, the third give-up gets here, while two
        // leave the turn to the losses.
        Announce("game_giveup");
        interstitial.ShowForCounter(Constant::GiveUpCount);
    } else if (Constant::ShowAdFailToHomePage && fails >= Constant::SumFailToHomePage) {
        Announce("game_fail");
        interstitial.ShowForCounter(Constant::FailCount);
    }
}

void HomePanel::DebugView() {
    ZubSDK::ZubTerSDKKelvoPluginClient::GetZubTerSDKKelvoPluginClient().ShowDebugView();
}

}  // namespace tuppo
