/*
 * Turns skeleton XML into a flat list of bones and a list of animations. The root's children are
 * read in document order: nested bones are flattened with parents first, rings and mirrors are
 * expanded into real bones, and animations look up their bones by name among those read so far, so
 * bones must stand above the animations that use them. A mistake is thrown as a Fault with a byte
 * offset, which Parse turns into a line number.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/skeleton/SkeletonData.h"

namespace tuppo {
namespace {

using Element = pugi::xml_node;
using Property = BoneTrack::Property;
using Words = std::vector<std::string>;

constexpr float kFullTurn = 360;
// The limit holds for one ring. Rings inside rings multiply.
constexpr float kMaxRingCopies = 64;

/// A mistake in the file, at a byte offset.
struct Fault {
    std::ptrdiff_t offset;
    std::string reason;
};

// The place is the element's, so a wrong attribute on a later line is reported where its element
// starts.
[[noreturn]] void Fail(Element element, std::string reason) {
    throw Fault{element.offset_debug(), std::move(reason)};
}

// Any run of whitespace separates words, so no word is empty, and blank text gives an empty list.
Words SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The readers fall back to defaults for absent attributes, so without this check a misspelled one
// would go unnoticed.
void CheckAttributes(Element element, std::initializer_list<std::string_view> known) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::find(known, attribute.name()) == known.end()) {
            Fail(element, fmt::format("<{}> has no attribute \"{}\"", element.name(), attribute.name()));
        }
    }
}

float ToNumber(Element element, std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, which rejects "1.5px". The last test is needed because
    // from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        Fail(element, fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

/// A single number stands for both x and y.
Vec2 ToPair(Element element, const Words& words, std::size_t fewest, std::size_t most) {
    // With `fewest` at 1 or more, this also keeps front and back from being called on an empty
    // list.
    if (words.size() < fewest || words.size() > most)
        Fail(element, "a value has too few or too many numbers");
    return {ToNumber(element, words.front()), ToNumber(element, words.back())};
}

// The fallback is for an absent attribute only. One that is present but empty is a mistake.
float Number(Element element, const char* name, float fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? ToNumber(element, attribute.value()) : fallback;
}

Vec2 Pair(Element element, const char* name, Vec2 fallback, std::size_t fewest = 2) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? ToPair(element, SplitWords(attribute.value()), fewest, 2) : fallback;
}

Bone ReadBone(Element element) {
    CheckAttributes(element, {"name", "position", "rotation", "scale", "alpha", "picture", "pivot", "tint",
                              "ring", "mirror"});
    Bone bone;
    bone.name = element.attribute("name").value();
    // Only the scale may be given as a single number; a position needs both.
    bone.setup = {Pair(element, "position", {}), Number(element, "rotation", 0),
                  Pair(element, "scale", Vec2(1), 1), Number(element, "alpha", 1)};
    bone.picture = element.attribute("picture").value();
    // Checked while the element is at hand, so that a wrong path is reported with its line.
    if (!bone.picture.empty() && !Resources::Find(bone.picture)) {
        Fail(element, fmt::format("there is no picture \"{}\"", bone.picture));
    }
    bone.pivot = Pair(element, "pivot", bone.pivot);
    const auto tint = Color::Parse(element.attribute("tint").as_string("#FFFFFF"));
    if (!tint) Fail(element, "the tint is not a colour");
    bone.tint = *tint;
    return bone;
}

/// The turns or the reflection that set apart the further copies of a ring or a mirrored bone.
std::vector<BonePose> ReadCopies(Element element) {
    const float count = Number(element, "ring", 1);
    // The count is read as a float, so fractions have to be refused here. An absent attribute
    // counts as 1, which adds no copies.
    if (count < 1 || count > kMaxRingCopies || count != std::floor(count)) {
        Fail(element, fmt::format("a ring has from 1 to {} copies", kMaxRingCopies));
    }
    std::vector<BonePose> copies;
    // A ring of 4 gives -90, -180 and -270 degrees, clockwise from the first bone, which stands
    // unturned.
    for (float i = 1; i < count; ++i) copies.push_back({.rotation = -kFullTurn * i / count});
    // Adds one reflection of the first bone, not of each copy: a ring of 3 with a mirror has 4
    // bones in all.
    if (element.attribute("mirror").as_bool()) copies.push_back({.scale = {-1, 1}});
    return copies;
}

// Appends the bone, its subtree and then its copies. A holder is always in the list before what
// hangs on it, which keeps each parent's index below its children's.
void AddBone(Element element, std::optional<std::size_t> parent, std::vector<Bone>& bones) {
    // Stray text between the elements has an empty name and fails here too.
    if (std::string_view(element.name()) != "bone")
        Fail(element, "only <bone> or <animation> may stand here");
    Bone bone = ReadBone(element);
    const auto addBelow = [&](std::optional<std::size_t> holder) {
        const std::size_t index = bones.size();
        bone.parent = holder;
        bones.push_back(bone);
        // The children are read again for every copy, so a ring of 3 inside a ring of 4 yields 12
        // bones. All copies keep the name, which lets one track move them all.
        for (const Element child : element.children()) AddBone(child, index, bones);
    };
    addBelow(parent);
    // Each copy hangs on a nameless hinge, so that the same keys move it in its own direction.
    for (const BonePose& copy : ReadCopies(element)) {
        // The reference is good only until the list grows, so the hinge is filled in before
        // addBelow appends to it. For a lone bone with a ring of 2, entry 0 is the bone, 1 the
        // hinge at -180 degrees and 2 the copy, whose parent is 1.
        Bone& hinge = bones.emplace_back();
        hinge.parent = parent;
        hinge.setup = copy;
        addBelow(bones.size() - 1);
    }
}

Property ReadProperty(Element element) {
    static const std::map<std::string_view, Property> kByTag = {{"position", Property::Position},
                                                                {"rotation", Property::Rotation},
                                                                {"scale", Property::Scale},
                                                                {"alpha", Property::Alpha}};
    const auto found = kByTag.find(element.name());
    if (found == kByTag.end()) Fail(element, fmt::format("<{}> is not a track", element.name()));
    return found->second;
}

// Reads the time before the colon, then one or two numbers and an optional ease: "0.5: 1 OutQuad"
// gives time 0.5, value (1, 1) and that ease.
Keyframe ReadKey(Element element, std::string_view text, Property property) {
    const Words halves = Split(text, ':');
    if (halves.size() != 2)
        Fail(element, fmt::format("\"{}\" is not a key like \"0.5: 1 OutQuad\"", Trim(text)));
    Keyframe key;
    key.time = ToNumber(element, Trim(halves[0]));
    Words words = SplitWords(halves[1]);
    // A last word that is no ease stays in the list and then fails as a number or as one word too
    // many. The test for emptiness must come before back().
    if (const auto ease = words.empty() ? std::nullopt : ParseEase(words.back())) {
        key.ease = *ease;
        words.pop_back();
    }
    const bool isPosition = property == Property::Position;
    // A position takes two numbers, a scale one or two, a rotation or an alpha exactly one.
    key.value = ToPair(element, words, isPosition ? 2 : 1, isPosition || property == Property::Scale ? 2 : 1);
    return key;
}

// Reads one track element and adds a copy of its track for each bone that bears one of the listed
// names.
void AddTracks(Element element, const std::vector<Bone>& bones, SkeletonAnimation& animation) {
    BoneTrack track;
    track.property = ReadProperty(element);
    CheckAttributes(element, {"bone", "delay", "stagger", "repeat"});
    for (const std::string& key : Split(element.child_value(), ';')) {
        track.keys.push_back(ReadKey(element, key, track.property));
    }
    // Sample searches the keys by bisection and relies on this order. Equal times pass and make a
    // jump.
    if (!std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) Fail(element, "the keys go back in time");
    if (track.keys.back().time > animation.length) Fail(element, "a key lies after the animation's end");
    track.repeats = element.attribute("repeat").as_bool();
    // PoseAt takes the time modulo that of the last key, so a period of 0 must not get through.
    if (track.repeats && track.keys.back().time <= 0) Fail(element, "keys that repeat must take some time");

    const Words names = SplitWords(element.attribute("bone").value());
    if (names.empty()) Fail(element, "the track names no bone");
    track.delay = Number(element, "delay", 0);
    for (const std::string& name : names) {
        const std::size_t before = animation.tracks.size();
        // The index is the track's own field, so each copy pushed already names its bone. Hinges
        // have no name and never match.
        for (track.bone = 0; track.bone < bones.size(); ++track.bone) {
            if (bones[track.bone].name != name) continue;
            animation.tracks.push_back(track);
            // The delay runs on from name to name: with delay 0.1, stagger 0.2 and bones "a b",
            // where a has two copies, a gets 0.1 and 0.3 and b gets 0.5.
            track.delay += Number(element, "stagger", 0);
        }
        if (animation.tracks.size() == before) Fail(element, fmt::format("there is no bone \"{}\"", name));
    }
}

SkeletonAnimation ReadAnimation(Element element, const SkeletonData& data) {
    CheckAttributes(element, {"name", "length"});
    SkeletonAnimation animation;
    animation.name = element.attribute("name").value();
    // `data` holds the animations read before this one, so a repeated name is caught at its second
    // use.
    if (animation.name.empty() || data.FindAnimation(animation.name)) {
        Fail(element, "an animation needs a name of its own");
    }
    // Must be known before the tracks are read, as their keys are checked against it. An absent
    // length falls back to 0 and fails.
    animation.length = Number(element, "length", 0);
    if (animation.length <= 0) Fail(element, "an animation needs a length above 0");
    for (const Element track : element.children()) AddTracks(track, data.bones, animation);
    return animation;
}

SkeletonData ReadSkeleton(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw Fault{result.offset, result.description()};
    const Element root = document.document_element();
    if (std::string_view(root.name()) != "skeleton") Fail(root, "the root must be <skeleton>");

    SkeletonData data;
    for (const Element child : root.children()) {
        if (std::string_view(child.name()) == "animation") {
            data.animations.push_back(ReadAnimation(child, data));
        } else {
            AddBone(child, std::nullopt, data.bones);
        }
    }
    return data;
}

}  // namespace

SkeletonData SkeletonData::Parse(std::string_view text, std::string_view fileName) {
    try {
        return ReadSkeleton(text);
    } catch (const Fault& fault) {
        const auto line =
            1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(fault.offset)), '\n');
        // Load catches std::runtime_error, which Fault is not, so the exception has to change its
        // type here.
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, line, fault.reason));
    }
}

}  // namespace tuppo
