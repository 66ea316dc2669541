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
    /// A hidden button cannot be clicked twice, and should work at once when it comes back.
    void OnDisable() override { Unlock(); }

    bool AllowClick = true;
    float Times = 0;
    bool interactableCache = true;
};

}  // namespace tuppo
