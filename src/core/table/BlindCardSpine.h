#pragma once

#include <functional>

#include "core/board/GameEnums.h"
#include "engine/scene/Node.h"

namespace tuppo {

class SkeletonGraphic;

/// One animated effect of a blind box, on the table's effect layer.
class BlindCardSpine : public Component {
public:
    /// The poo holds still for this long while it flies in.
    static constexpr float kPooEntrySeconds = 1;

    /// A new effect object from the template, showing nothing yet.
    static BlindCardSpine& CreateUnder(Node& parent);

    /// Plays the kind's animation, toast and sound. `onBegin` runs once the animation has started;
    /// `onComplete` reports its end, or false at once for a kind that has none. The wolf and the poo stay
    /// afterwards, and the other kinds are gone.
    void SetData(BlindCardType blindType, const std::function<void()>& onBegin,
                 std::function<void(bool)> onComplete);
    /// Shows the kind's figure without playing it. `onComplete` hears only of a failure.
    void SetStaticData(BlindCardType blindType, std::function<void(bool)> onComplete = {});

    // What goes with the poo.
    void SetSplashData();
    void SetSplashCardData();
    void SetFlyData();
    void SetSpeedlineData();

    /// Destroys the effect object; a running effect then reports nothing.
    void HideAni();

private:
    void OnCreate() override;
    bool Load();
    bool PlayOnce();
    void PlayExtra(const char* path, const char* animation, bool loop);
    void OnPlayEnded();
    void BeginExit();
    void Fail();
    void Report(bool played);

    SkeletonGraphic* skeleton = nullptr;
    BlindCardType kind = BlindCardType::Illegal;
    /// Not counting the one that is running.
    int playsLeft = 0;
    std::function<void(bool)> report;
};

}  // namespace tuppo
