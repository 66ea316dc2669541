#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Subject.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace tuppo {

/// Shows a skeleton at its node's pivot, behind the node's other children, and plays its animations.
///
/// In a template: `<skeleton data="Spine/..." animation="idle" loop="true"/>`, each attribute optional.
class SkeletonGraphic : public Component {
public:
    /// Raised when an animation ends, and at the end of each round of a loop. A subscriber may play
    /// again or destroy the node.
    Subject<> onComplete;

    void Configure(const Attributes& attributes) override;

    /// Stops what is playing and shows the setup pose. A missing or faulty skeleton logs an error, shows
    /// nothing and gives false.
    bool SetData(std::string_view resourcePath);
    /// Starts from the first frame; without `loop` the last frame stays. An unknown name logs an error,
    /// changes nothing and gives false.
    bool Play(std::string_view animationName, bool loop);
    /// 1 is normal speed and 0 holds the picture still. It outlasts Play and SetData.
    void SetTimeScale(float scale);

    /// Also while a time scale of 0 holds it.
    bool IsPlaying() const { return animation != nullptr; }

protected:
    void OnCreate() override;
    void OnEnable() override { SyncUpdating(); }
    void Update(float deltaTime) override;

private:
    void BuildBones();
    void Show(const std::vector<BonePose>& pose);
    void SetAnimation(const SkeletonAnimation* value);
    void SyncUpdating();

    std::string dataPath;
    std::string startingAnimation;
    std::shared_ptr<const SkeletonData> data;
    Handle<Node> root;
    std::vector<Handle<Node>> boneNodes;

    const SkeletonAnimation* animation = nullptr;
    /// Lasts until the animation is replaced.
    Scope playing;
    TaskHandle endAlarm;
    bool looping = false;
    float time = 0;
    float timeScale = 1;
};

}  // namespace tuppo
