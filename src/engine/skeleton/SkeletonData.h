#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/tween/Ease.h"

namespace tuppo {

/// Where a bone stands, measured from its parent's joint.
struct BonePose {
    Vec2 position{};
    /// Degrees counter-clockwise.
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
};

/// A joint that may carry a picture.
struct Bone {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    BonePose setup;
    /// A resource path; empty for a bare joint.
    std::string picture;
    /// The point of the picture that sits on the joint, as fractions of its size, y up.
    Vec2 pivot{0.5F};
    Color tint;
};

/// A value that is reached at `time`, along `ease`. Rotation and alpha use only its x.
struct Keyframe {
    float time = 0;
    Vec2 value{};
    Ease ease = Ease::InOutSine;
};

/// The course of one property of one bone.
struct BoneTrack {
    enum class Property { Position, Rotation, Scale, Alpha };

    std::size_t bone = 0;
    Property property = Property::Position;
    float delay = 0;
    /// The keys start over after the last one, and a delay only shifts their phase.
    bool repeats = false;
    /// At least one, in order of time.
    std::vector<Keyframe> keys;
};

/// One named motion of a skeleton.
struct SkeletonAnimation {
    std::string name;
    /// Seconds, above 0.
    float length = 0;
    std::vector<BoneTrack> tracks;
};

/// The bones and animations of one skeleton file, whose format docs/skeletons.md describes.
struct SkeletonData {
    /// In drawing order.
    std::vector<Bone> bones;
    std::vector<SkeletonAnimation> animations;

    /// Each file is read once and shared. A missing or faulty one logs an error and gives null. Main thread.
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    /// Throws std::runtime_error with "fileName:line: reason" for faulty text.
    static SkeletonData Parse(std::string_view text, std::string_view fileName);

    /// Null for an unknown name.
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

    /// A pose has one entry for each bone.
    std::vector<BonePose> SetupPose() const;
    std::vector<BonePose> PoseAt(const SkeletonAnimation& animation, float seconds) const;
};

}  // namespace tuppo
