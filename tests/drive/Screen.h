#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Node.h"

namespace tuppo {

/// A screen without a window, on the virtual clock: it runs frames, and is touched and looked at as a
/// player would. Positions are window pixels from the top left.
class Screen {
public:
    static constexpr Pixels kDefaultSize{720, 1280};

    explicit Screen(Pixels size);

    void Frame();
    void Wait(double seconds);
    /// The real time that new requests get before each frame. A test of a slow server shortens it.
    std::chrono::milliseconds requestPatience{5000};
    /// Names the addresses whose replies a test holds back, so that frames do not wait for them.
    std::function<bool(std::string_view url)> heldBack;

    /// Press, one frame, release, one frame.
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    /// Replaces the focused input's text and ends the edit. Throws when no input has the focus.
    void Type(const std::string& text);

    static Vec2 CenterOf(const Node& node);
    /// Whether a tap at the control's centre would press it.
    static bool CanPress(const Node& node);
    /// The topmost visible node that matches; else null.
    static Node* Topmost(const std::function<bool(const Node&)>& matches);
    /// By its name or the end of its path.
    static Node* FindVisible(std::string_view name);
    /// A control that can be pressed now, by its handler, its name or the end of its path.
    static Node* FindPressable(std::string_view name);
    /// What can be seen, in drawing order.
    static Json Tree();
    int CountDrawCalls();
    /// Draws the frame and saves it as PNG. Throws when it cannot.
    void Shot(const std::filesystem::path& file);
};

}  // namespace tuppo
