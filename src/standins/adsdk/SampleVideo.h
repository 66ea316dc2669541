#pragma once

#include "standins/adsdk/SampleAd.h"

namespace tuppo::standins {

/// The film of a rewarded sample ad: one card drops into the tray each second, and the third earns the
/// reward.
class SampleVideo : public Component {
public:
    static constexpr int kSeconds = 3;

    /// The count-down has run out. The screen stays until the player closes it.
    Subject<> onWatched;

    void CollectSampleReward() { GetNode().Get<SampleAd>().CloseSampleAd(); }

private:
    void OnEnable() override;
    Task Play();
    void StartScenery();
    void DropCard(int index);
    void ShowEnd();
};

}  // namespace tuppo::standins
