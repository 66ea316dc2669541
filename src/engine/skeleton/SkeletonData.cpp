/*
 * Loads skeleton files into a shared cache and computes poses from them. A pose starts as the
 * setup pose; each track of the animation then samples its keys at its own time and changes one
 * property of one bone. Several tracks may act on the same bone, in the order of the list.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace tuppo {
namespace {

// Needs at least one key, in order of time. Before the first key and after the last the nearest
// value holds. The ease is that of the key being approached: with keys at 0 and 2, time 0.5 gives
// it 0.25. Of two keys at the same time the later one wins, which makes a jump, and the division
// never meets a zero span.
Vec2 Sample(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value,
                    Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

// Keys are relative to the setup pose: a rotation of 30 with a key value of 10 gives 40, and a
// scale of 2 with 0.5 gives 1.
void Apply(BoneTrack::Property property, Vec2 value, BonePose& pose) {
    switch (property) {
        case BoneTrack::Property::Position: pose.position += value; break;
        case BoneTrack::Property::Rotation: pose.rotation += value.x; break;
        case BoneTrack::Property::Scale: pose.scale *= value; break;
        // Replaced, not multiplied, so that an animation can show what the setup pose hides.
        case BoneTrack::Property::Alpha: pose.alpha = std::clamp(value.x, 0.F, 1.F); break;
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    // Only successes are stored, so a failed path is read and logged again on the next call.
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const auto text = Resources::Read(path);
    if (!text) {
        Log::Error("There is no skeleton \"{}\"", path);
        return nullptr;
    }
    try {
        auto data = std::make_shared<const SkeletonData>(Parse(*text, Resources::Find(path)->file));
        loaded.emplace(path, data);
        return data;
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::vector<BonePose> SkeletonData::SetupPose() const {
    std::vector<BonePose> pose(bones.size());
    std::ranges::transform(bones, pose.begin(), &Bone::setup);
    return pose;
}

std::vector<BonePose> SkeletonData::PoseAt(const SkeletonAnimation& animation, float seconds) const {
    std::vector<BonePose> pose = SetupPose();
    for (const BoneTrack& track : animation.tracks) {
        float time = seconds - track.delay;
        // The last key's time is the period and must be above 0. glm::mod rounds down, so a time
        // before the delay wraps too: delay 0.5 and period 2 give 1.5 at second 0.
        if (track.repeats) time = glm::mod(time, track.keys.back().time);
        Apply(track.property, Sample(track.keys, time), pose[track.bone]);
    }
    return pose;
}

}  // namespace tuppo
