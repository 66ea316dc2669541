/*
 * A click saves the interactable state, stops input and turns on updates that watch the clock;
 * once more than 0.5 seconds have passed, Unlock gives back the saved state.
 */
#include "shell/widgets/DebounceButton.h"

#include "engine/base/Clock.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {
namespace {
constexpr double kLockSeconds = 0.5;
}

REGISTER_COMPONENT(DebounceButton)

void DebounceButton::OnClick() {
    interactableCache = Interactable();
    // Cleared before the base handler runs, so a SetInteractable made during the click is stored
    // for Unlock and does not end the lock.
    AllowClick = false;
    lockedAt = Clock::FrameTime();
    SetTakesInput(false);
    SetUpdating(true);
    ClickButton::OnClick();
}

void DebounceButton::SetInteractable(bool value) {
    if (AllowClick) return ClickButton::SetInteractable(value);
    interactableCache = value;
    SetDimmed(!value);
}

void DebounceButton::Update(float) {
    UnlockWhenDue();
}

void DebounceButton::UnlockWhenDue() {
    if (Clock::FrameTime() - lockedAt > kLockSeconds) Unlock();
}

void DebounceButton::Unlock() {
    if (std::exchange(AllowClick, true)) return;
    SetUpdating(false);
    SetTakesInput(interactableCache);
}

}  // namespace tuppo
