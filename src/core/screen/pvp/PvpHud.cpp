/*
 * Draws the state of a match from the values it is handed, and plays the count-down and the beats.
 * Of its own it keeps only its parts, the running count-down and the next number. StartCountDown
 * begins with StopAnimations, so a new count-down can replace a running one.
 */
#include "core/screen/pvp/PvpHud.h"

#include <fmt/format.h>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"

namespace tuppo {
namespace {

constexpr int kFirstNumber = 3;
constexpr int kCountDownSteps = 4;
constexpr float kStepSeconds = 1;
constexpr float kBeatScale = 1.2F;
constexpr float kClockLowScale = 0.8F;
constexpr float kGrowSeconds = 0.3F;
constexpr float kShrinkSeconds = 0.7F;

void Rest(Node& node) {
    // A tween killed midway leaves the node at an odd size, so the scale is put back.
    Tween::KillAll(node);
    node.SetScale(1);
}

// Grows for 0.3 seconds and shrinks for 0.7, which fills one count-down step of a second. The node
// is captured by reference, so it has to outlive the beat.
void Beat(Node& node, float lowScale, bool hideAfter = false) {
    Rest(node);
    Tween::Scale(node, kBeatScale, kGrowSeconds).OnComplete([&node, lowScale, hideAfter] {
        Tween::Scale(node, lowScale, kShrinkSeconds).OnComplete([&node, hideAfter] {
            node.SetScale(1);
            if (hideAfter) node.SetActive(false);
        });
    });
}

}  // namespace

REGISTER_COMPONENT(PvpHud)

void PvpHud::OnCreate() {
    playerTuppo = &Part<Image>("playerTuppo");
    opponentTuppo = &Part<Image>("opponentTuppo");
    playerScoreText = &Part<Text>("playerScoreText");
    opponentScoreText = &Part<Text>("opponentScoreText");
    timeProgress = &Part<Slider>("timeProgress");
    time = &Part<Text>("time");
    mapCountObj = &Part("mapCountObj");
    countDownBG = &Part("countDownBG");
    countDown = &Part<Image>("countDown");
    pvpEmpty = &Part("pvpEmpty");
}

void PvpHud::ShowTuppos(int playerTuppoId, int opponentTuppoId) {
    ShowTuppo(*playerTuppo, playerTuppoId);
    ShowTuppo(*opponentTuppo, opponentTuppoId);
}

void PvpHud::ShowScores(int playerScore, int opponentScore) {
    playerScoreText->SetText(std::to_string(playerScore));
    opponentScoreText->SetText(std::to_string(opponentScore));
}

void PvpHud::ShowMap(std::optional<int> number, int mapsPerMatch) {
    mapCountObj->SetActive(number.has_value());
    if (number) mapCountObj->At<Text>("Text").SetText(fmt::format("{}/{}", *number, mapsPerMatch));
}

void PvpHud::ShowBoardCleared(bool cleared) {
    pvpEmpty->SetActive(cleared);
}

void PvpHud::ResidueTime(int currentTime, int totalTime) {
    // The total has to be above 0, as it is the upper bound here and the divisor below.
    const int seconds = std::clamp(currentTime, 0, totalTime);
    timeProgress->SetValue(static_cast<float>(seconds) / static_cast<float>(totalTime));
    time->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

void PvpHud::StartCountDownAnim() {
    Beat(time->GetNode(), kClockLowScale);
}

void PvpHud::StartCountDown(std::function<void()> done) {
    // An old beat that is still running could otherwise hide the number during the new count.
    StopAnimations();
    countDownBG->SetActive(true);
    countDown->GetNode().SetActive(true);
    counter = kFirstNumber;
    ShowNumber(counter);
    // The empty tween serves as a timer. The 3 stands still for the first second, then the four
    // steps beat 3, 2, 1 and 0; as the 0 starts its beat, the cover goes and `done` runs.
    _numCountDown = Tween::Value(*countDownBG, 0, 1, kStepSeconds, [](float) {})
                        .SetLoops(kCountDownSteps)
                        .OnStepComplete([this] { BeatNextNumber(); })
                        .OnComplete([this, done = std::move(done)] {
                            countDownBG->SetActive(false);
                            done();
                        });
}

void PvpHud::BeatNextNumber() {
    ShowNumber(counter);
    // The 0 is hidden after its beat, because the scale returns to 1 and would show it again.
    Beat(countDown->GetNode(), 0, counter == 0);
    --counter;
}

void PvpHud::ShowNumber(int number) {
    countDown->SetSprite(fmt::format("Textures/Pvp/Num{}", number));
}

void PvpHud::StopAnimations() {
    _numCountDown.Kill();
    countDownBG->SetActive(false);
    countDown->GetNode().SetActive(false);
    Rest(countDown->GetNode());
    Rest(time->GetNode());
}

}  // namespace tuppo
