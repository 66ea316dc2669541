/*
 * Shows a value by stretching the fill's anchors over a share of its parent's width, worked out
 * again on each layout and each SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(Slider)

void Slider::Configure(const Attributes& attributes) {
    maxValue = attributes.GetFloat("max", maxValue);
    value = attributes.GetFloat("value");
    minFillWidth = attributes.GetFloat("minFillWidth");
    fillsFromRight = attributes.GetChoice("from", {"left", "right"}) == 1;
}

void Slider::OnCreate() {
    fill = &Part("fill");
}

void Slider::SetValue(float newValue) {
    value = newValue > 0 ? std::min(newValue, maxValue) : 0;
    OnLayout();
}

void Slider::OnLayout() {
    // There is no fill to place before OnCreate has run.
    if (!fill) return;
    const float smallest = minFillWidth / std::max(fill->Parent()->Size().x, 1.F);
    // With a minimum of 20 in a parent 200 wide, smallest is 0.1, and half the maximum gives 0.1 +
    // 0.9 * 0.5 = 0.55.
    const float share = smallest + (1 - smallest) * value / maxValue;
    fill->SetAnchors({fillsFromRight ? 1 - share : 0, 0}, {fillsFromRight ? 1 : share, 1});
    fill->SetActive(value > 0);
}

}  // namespace tuppo
