/*
 * Books a finished match and shows its result. A popup's RefreshUi calls Open, which records a
 * win, stops the game and updates the collection bar. For the scored results ShowScores then fills
 * a bar for each side and offers an interstitial once they are full. Replay closes the popup and
 * starts the same kind of match, as remembered from Open.
 */
#include "modes/pvp/PvpResultPanel.h"

#include "adsdk/policy/InterstitialAdUtil.h"
#include "core/GameController.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PropertiesUtils.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/PvpPanel.h"
#include "modes/pvp/PvpProgress.h"
#include "services/analytics/FireBaseEventHelper.h"

namespace tuppo {
namespace {

constexpr float kFillSeconds = 1;
/// The two bars share one track, and this much more on each lets their round ends meet.
constexpr float kOverlap = 0.02F;

/// From 0 to 1. Penalties can leave a score below 0, which counts as no points.
float ShareOf(int score, int rivalScore) {
    // Scores of 30 and 10 give 0.75 and 0.25, and -10 against 20 gives 0 and 1. Without points on
    // either side the bars split evenly instead of dividing by zero.
    const auto own = static_cast<float>(std::max(score, 0));
    const auto rival = static_cast<float>(std::max(rivalScore, 0));
    return own + rival > 0 ? own / (own + rival) : 0.5F;
}

}  // namespace

REGISTER_COMPONENT(PvpSuccessPanel, Replay, Close)
REGISTER_COMPONENT(PvpFailPanel, Replay, Close)
REGISTER_COMPONENT(PvpEqualityPanel, Replay, Close)
REGISTER_COMPONENT(PvpTimePanel, Replay, Close)

void PvpResultPanel::OnCreate() {
    progress = &Part<PvpProgress>("progress");
}

void PvpResultPanel::Open(const Outcome& outcome, bool isInvite) {
    _isInvite = isInvite;
    thisOpening.Renew();
    // UpdateProgress below animates from one win less than the stored count, so the win has to be
    // stored first.
    if (outcome.isWin) PvpProgress::AddWin(isInvite);
    GameController::Instance().StopGame();
    // The return has put the match screen on top.
    PopUpManager::Instance().BringToFront();

    PropertiesUtils::CheckResetPvpCollectCount();
    FireBaseEventHelper::Track("BattleResultPage");
    if (outcome.sound) {
        PlayMusicIfOn(BgmType::HOME);
        AudioController::Instance().PlayEffectsAudio(*outcome.sound);
    }
    progress->UpdateProgress(isInvite, outcome.isWin);
}

void PvpResultPanel::ShowScores(int playerScore, int opponentScore, int playerTuppoId, int opponentTuppoId) {
    ShowSide("player", playerScore, opponentScore, playerTuppoId);
    // Both bars take the same second, so the ad hangs on one of them and is asked for once.
    ShowSide("opponent", opponentScore, playerScore, opponentTuppoId).OnComplete(ShowInterstitialAd);
}

Tween PvpResultPanel::ShowSide(const std::string& side, int score, int rivalScore, int tuppoId) {
    Part<Text>(side + "Score").SetText(std::to_string(score));
    ShowTuppo(Part<Image>(side + "Tuppo"), tuppoId);
    Slider& bar = Part<Slider>(side + "Slider");
    bar.SetValue(0);
    return Tween::Value(bar.GetNode(), 0, ShareOf(score, rivalScore) + kOverlap, kFillSeconds,
                        [&bar](float value) { bar.SetValue(value); })
        .During(thisOpening);
}

void PvpResultPanel::ShowInterstitialAd() {
    InterstitialAdUtil& interstitial = InterstitialAdUtil::Instance();
    // The opportunity is reported each time, and an ad is shown only if that call returns true.
    if (interstitial.ReportOpportunity()) interstitial.Show();
}

void PvpResultPanel::Replay() {
    Close();
    FireBaseEventHelper::Track(_isInvite ? "ClickInviteBattleAgain" : "ClickBattleAgain");
    _isInvite ? PvpPanel::Instance().PvpStartInviteMatch() : PvpPanel::Instance().PvpStartMatch();
}

}  // namespace tuppo
