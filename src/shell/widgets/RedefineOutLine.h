#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// Gives the outline on its node another width in Thai, whose fine marks need it.
class RedefineOutLine : public Component {
public:
    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override;

    int thaiOutLineSize = 0;
};

}  // namespace tuppo
