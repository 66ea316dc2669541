#pragma once

#include "shell/widgets/ClickButton.h"

namespace tuppo {

/// A button that locks itself for half a second after each click, without looking disabled for it.
class DebounceButton : public ClickButton {
public:
    /// While the button is locked, the state that it will return to.
    void SetInteractable(bool value) override;
    /// Ends the lock now, for a pooled button that begins a new life.
    void Unlock();

    void OnClick() override;

private:
    void Update(float deltaTime) override;
    /// The lock runs on while the button is hidden: a panel that closes on a click and comes straight back
    /// must not take a second click at once. Back after the lock's end, the button works at once.
    void OnEnable() override { UnlockWhenDue(); }
    void UnlockWhenDue();

    bool AllowClick = true;
    /// The frame time at which the lock began.
    double lockedAt = 0;
    bool interactableCache = true;
};

}  // namespace tuppo
