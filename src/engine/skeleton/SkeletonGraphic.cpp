#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace tuppo {

REGISTER_COMPONENT(SkeletonGraphic)

void SkeletonGraphic::Configure(const Attributes& attributes) {
    dataPath = attributes.GetString("data");
    startingAnimation = attributes.GetString("animation");
    looping = attributes.GetBool("loop");
}

void SkeletonGraphic::OnCreate() {
    if (!dataPath.empty() && SetData(dataPath) && !startingAnimation.empty())
        Play(startingAnimation, looping);
}

bool SkeletonGraphic::SetData(std::string_view resourcePath) {
    SetAnimation(nullptr);
    if (root) root->Destroy();
    boneNodes.clear();
    dataPath = std::string(resourcePath);
    data = SkeletonData::Load(dataPath);
    if (!data) return false;
    BuildBones();
    Show(data->SetupPose());
    return true;
}

bool SkeletonGraphic::Play(std::string_view animationName, bool loop) {
    const SkeletonAnimation* found = data ? data->FindAnimation(animationName) : nullptr;
    if (!found) {
        Log::Error("The skeleton \"{}\" has no animation \"{}\"", dataPath, animationName);
        return false;
    }
    looping = loop;
    SetAnimation(found);
    Show(data->PoseAt(*animation, 0));
    return true;
}

void SkeletonGraphic::SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.F);
    SyncUpdating();
}

void SkeletonGraphic::Update(float deltaTime) {
    time += deltaTime * timeScale;
    if (!looping && time >= animation->length) {
        Show(data->PoseAt(*animation, animation->length));
        SetAnimation(nullptr);
        onComplete.Raise();
        return;
    }
    // A long frame may span several rounds, and after any of them a subscriber may have ended this play.
    const Lifetime thisPlay = playing;
    while (time >= animation->length) {
        time -= animation->length;
        onComplete.Raise();
        if (!thisPlay.Alive() || !IsRunning()) return;
    }
    Show(data->PoseAt(*animation, time));
}

void SkeletonGraphic::SetAnimation(const SkeletonAnimation* value) {
    playing.Renew();
    animation = value;
    time = 0;
    // Out of sight the last Update may be long ago, and that time does not belong to the new animation.
    SetUpdating(false);
    SyncUpdating();
}

void SkeletonGraphic::SyncUpdating() {
    const bool moves = IsPlaying() && timeScale > 0;
    SetUpdating(moves);
    endAlarm.Stop();
    if (!moves || !IsRunning()) return;
    // The frame loop sleeps while a parent has faded or shrunk away, but onComplete has to come on time.
    endAlarm = Timer::After(*this, (animation->length - time) / timeScale, [this] { SyncUpdating(); });
}

void SkeletonGraphic::BuildBones() {
    root = GetNode().AddChild("Bones");
    root->SetSiblingIndex(0);
    root->SetIgnoresLayout(true);
    root->SetAnchor(GetNode().Pivot());
    for (const Bone& bone : data->bones) {
        Node& parent = bone.parent ? *boneNodes[*bone.parent] : *root;
        // The prefix keeps a bone from answering to the name of one of the panel's own parts.
        Node& boneNode = parent.AddChild("bone:" + bone.name);
        boneNode.SetAnchor(parent.Pivot());
        boneNodes.emplace_back(boneNode);
        if (bone.picture.empty()) continue;
        const Sprite sprite = Sprite::Load(bone.picture);
        boneNode.SetPivot(bone.pivot);
        boneNode.SetSize(sprite.Size());
        auto& image = boneNode.Add<Image>();
        image.SetSprite(sprite);
        image.SetColor(bone.tint);
    }
}

void SkeletonGraphic::Show(const std::vector<BonePose>& pose) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        Node& boneNode = *boneNodes[i];
        boneNode.SetPosition(pose[i].position);
        boneNode.SetRotation(pose[i].rotation);
        boneNode.SetScale(pose[i].scale);
        boneNode.SetAlpha(pose[i].alpha);
    }
}

}  // namespace tuppo
