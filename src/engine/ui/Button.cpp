/*
 * Reacts to presses passed on by the input code: sinks on press, rises on release and raises its
 * handlers on a click. Handlers and the reported name are added and cleared together.
 */
#include "engine/ui/Button.h"

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(Button)

void Button::Configure(const Attributes& attributes) {
    // The present value is the fallback, so a missing attribute changes nothing.
    pressedScale = attributes.GetFloat("pressedScale", pressedScale);
    disabledTint = attributes.GetColor("disabledTint", disabledTint);
    if (attributes.Has("onTap"))
        OnTap(attributes.GetString("onTap"), *this, attributes.GetHandler("onTap", GetNode()));
}

void Button::OnCreate() {
    GetNode().SetTapTarget(true);
}

// The first non-empty name stays until the handlers are removed; later handlers do not rename the
// button.
void Button::OnTap(std::string name, Lifetime owner, std::function<void()> handler) {
    if (handlerName.empty()) handlerName = std::move(name);
    onClick.Subscribe(std::move(owner), std::move(handler));
}

// Clearing comes first, or the old name would be kept.
void Button::SetOnTap(std::string name, Lifetime owner, std::function<void()> handler) {
    RemoveHandlers();
    OnTap(std::move(name), std::move(owner), std::move(handler));
}

void Button::RemoveHandlers() {
    onClick.Clear();
    handlerName.clear();
}

void Button::SetInteractable(bool value) {
    SetTakesInput(value);
    SetDimmed(!value);
}

void Button::SetDimmed(bool value) {
    GetNode().SetTint(value ? disabledTint : Color::White());
}

void Button::OnPress() {
    GetNode().SetPressScale(pressedScale);
}

void Button::OnRelease() {
    GetNode().SetPressScale(1);
}

void Button::OnClick() {
    onClick.Raise();
}

}  // namespace tuppo
