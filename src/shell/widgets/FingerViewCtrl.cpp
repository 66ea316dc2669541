/*
 * Compares the node's alpha with the playing state at each update, and on a change resumes or
 * pauses three endless tweens that share one beat.
 */
#include "shell/widgets/FingerViewCtrl.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {
namespace {

constexpr float kBeatSeconds = 0.5F;
constexpr Vec2 kFingerStart{-30, -76};
constexpr float kSmallestRipple = 0.75F;
constexpr float kLargestRipple = 1.2F;

}  // namespace

REGISTER_COMPONENT(FingerViewCtrl)

void FingerViewCtrl::OnCreate() {
    mFingerView = &Part("mFingerView");
    mRippleView = &Part("mRippleView");
    SetUpdating(true);
}

void FingerViewCtrl::Update(float) {
    if (isPlay == (GetNode().Alpha() >= 1)) return;
    isPlay = !isPlay;
    // Built at the first play, so an end position must be set before it.
    if (tweens.empty()) CreateTweens();
    for (const Tween& tween : tweens) isPlay ? tween.Resume() : tween.Pause();
}

void FingerViewCtrl::CreateTweens() {
    mRippleView->SetAlpha(0);
    mRippleView->SetScale(kSmallestRipple);
    mFingerView->SetLocalPosition(kFingerStart);
    tweens = {Tween::Fade(*mRippleView, 1, kBeatSeconds),
              Tween::Scale(*mRippleView, kLargestRipple, kBeatSeconds),
              Tween::MoveLocal(*mFingerView, endPos, kBeatSeconds)};
    // Yoyo runs each tween forth in 0.5 seconds and back in 0.5, so one tap takes a second.
    for (const Tween& tween : tweens) tween.SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace tuppo
