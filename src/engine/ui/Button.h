#pragma once

#include <functional>
#include <string>

#include "engine/base/Subject.h"
#include "engine/ui/Control.h"

namespace tuppo {

/// Runs its handlers on a tap. It sinks while pressed and is dimmed while not interactable.
class Button : public Control {
public:
    /// Adds a handler after those already there. `name` is what the driver reports as the button's.
    void OnTap(std::string name, Lifetime owner, std::function<void()> handler);
    /// Replaces all handlers, for a button that is used again and again.
    void SetOnTap(std::string name, Lifetime owner, std::function<void()> handler);
    void RemoveHandlers();
    const std::string& HandlerName() const { return handlerName; }

    virtual bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value);
    /// 1 for a button that does not sink.
    void SetPressedScale(float value) { pressedScale = value; }

    bool IsActive() const override { return interactable && Control::IsActive(); }
    void OnPress() override;
    void OnRelease() override;
    void OnClick() override;
    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;
    /// The two halves of SetInteractable.
    void SetTakesInput(bool value) { interactable = value; }
    void SetDimmed(bool value);

private:
    Subject<> onClick;
    std::string handlerName;
    float pressedScale = 0.93F;
    Color disabledTint{0.66F, 0.66F, 0.66F, 1};
    bool interactable = true;
};

}  // namespace tuppo
