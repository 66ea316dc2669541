#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace tuppo {

/// A guide finger that taps over a ripple for as long as its node's alpha is 1.
class FingerViewCtrl : public Component {
public:
    void SetEndPos(float x, float y) { endPos = {x, y}; }

private:
    void OnCreate() override;
    void Update(float deltaTime) override;
    void CreateTweens();

    Node* mFingerView = nullptr;
    Node* mRippleView = nullptr;
    bool isPlay = false;
    Vec2 endPos{-61, -40};
    std::vector<Tween> tweens;
};

}  // namespace tuppo
