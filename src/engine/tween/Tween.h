#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace tuppo {

struct RunningTween;

enum class LoopType { Restart, Yoyo };

/// Refers to a running change of one value over frame time. Main thread.
///
/// A tween begins when it is made, from the value of that moment, with the ease OutQuad. It runs on while
/// its node is inactive and ends, without callbacks, with its node. Dropping the handle does not stop it.
/// Two tweens of one value both run, and the later one wins while both do.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Moves the anchored position.
    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween MoveLocal(Node& node, Vec2 to, float seconds);
    /// Moves the anchored position along straight lines through `points`, at an even pace.
    static Tween Path(Node& node, std::vector<Vec2> points, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween SizeDelta(Node& node, Vec2 to, float seconds);
    static Tween Rotate(Node& node, float toDegrees, float seconds);
    static Tween Flip(Node& node, float toDegrees, float seconds);
    /// Fades the node and everything below it.
    static Tween Fade(Node& node, float toAlpha, float seconds);
    /// Jolts the node about its position, `vibrato` times a second, each time back the way it came give
    /// or take `randomness` degrees, and fading out. However it ends, the node is back in place.
    static Tween Shake(Node& node, float seconds, float strength, float vibrato = 10, float randomness = 90);
    /// Hands each value to `apply`. It belongs to `node`, which should be what shows the value.
    static Tween Value(Node& node, float from, float to, float seconds, std::function<void(float)> apply);

    Tween SetEase(Ease ease) const;
    /// Counts the first run too. Yoyo plays every second run backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string id) const;
    /// Also ends the tween with `scope`.
    Tween During(Lifetime scope) const;
    /// After each run of a looped tween, the last included.
    Tween OnStepComplete(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Not yet complete or killed; it may be paused.
    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    /// Ends it where it is, without callbacks.
    void Kill() const;
    /// For a task: `co_await Tween::Scale(node, 0, 0.2F).Finished();` Also over when the tween is killed.
    Wait Finished() const;

    static void KillAll(const Node& node);
    static void KillId(std::string_view id);

    /// For the frame loop.
    static void UpdateAll();
    /// The frame time at which a tween next needs a frame. One that cannot be seen needs only its ends.
    static std::optional<double> NextDue();
    static int Count();
    static void Clear();

private:
    explicit Tween(std::weak_ptr<RunningTween> tween) : tween(std::move(tween)) {}
    /// `apply` gets the eased progress.
    static Tween Start(Node& node, float seconds, std::function<void(float)> apply);
    template <class Change>
    Tween With(Change change) const;
    Tween OnEnd(std::function<void()> restore) const;

    std::weak_ptr<RunningTween> tween;
};

}  // namespace tuppo
