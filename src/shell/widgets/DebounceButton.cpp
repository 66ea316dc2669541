#include "shell/widgets/DebounceButton.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {
namespace {
constexpr float kLockSeconds = 0.5F;
}

REGISTER_COMPONENT(DebounceButton)

void DebounceButton::OnClick() {
    interactableCache = Interactable();
    AllowClick = false;
    SetTakesInput(false);
    SetUpdating(true);
    ClickButton::OnClick();
}

void DebounceButton::SetInteractable(bool value) {
    if (AllowClick) return ClickButton::SetInteractable(value);
    interactableCache = value;
    SetDimmed(!value);
}

void DebounceButton::Update(float deltaTime) {
    Times += deltaTime;
    if (Times > kLockSeconds) Unlock();
}

void DebounceButton::Unlock() {
    if (std::exchange(AllowClick, true)) return;
    Times = 0;
    SetUpdating(false);
    SetTakesInput(interactableCache);
}

}  // namespace tuppo
