#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// Shows a value from 0 to its maximum as the width of the node "fill" below it.
class Slider : public Component {
public:
    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);

    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override;
    void OnLayout() override;

    Node* fill = nullptr;
    float value = 0;
    float maxValue = 1;
    /// The width of the fill's two rounded ends, which it never goes below while there is any value.
    float minFillWidth = 0;
    bool fillsFromRight = false;
};

}  // namespace tuppo
