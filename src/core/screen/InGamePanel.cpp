/*
 * Shows, hides and scales a panel, and ties its tweens to one opening. Open, Close and Dismiss
 * each renew thisOpening, which drops what was still running.
 */
#include "core/screen/InGamePanel.h"

namespace tuppo {
namespace {

constexpr float kScaleSeconds = 0.2F;

}  // namespace

void InGamePanel::Open() {
    thisOpening.Renew();
    GetNode().SetActive(true);
    GetNode().SetInteractable(true);
}

void InGamePanel::Close(Node& content, std::function<void()> then) {
    // Renewed before ScaleOut, so that the closing tween belongs to the new scope.
    thisOpening.Renew();
    GetNode().SetInteractable(false);
    ScaleOut(content).OnComplete([this, then = std::move(then)] {
        Dismiss();
        then();
    });
}

void InGamePanel::Dismiss() {
    thisOpening.Renew();
    GetNode().SetActive(false);
}

Tween InGamePanel::ScaleIn(Node& content) {
    content.SetScale(0);
    return Tween::Scale(content, 1, kScaleSeconds).During(thisOpening);
}

Tween InGamePanel::ScaleOut(Node& content) {
    return Tween::Scale(content, 0, kScaleSeconds).During(thisOpening);
}

}  // namespace tuppo
