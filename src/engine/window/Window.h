#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/Sprite.h"

struct SDL_Window;
union SDL_Event;

namespace tuppo {

/// The desktop window with its OpenGL ES context, and the source of the player's input.
class Window {
public:
    struct Options {
        std::string title;
        /// Without it, a portrait window that fits the display.
        std::optional<Pixels> size;
        /// Needs no display, and shows nothing.
        bool offscreen = false;
    };

    /// What keeps a window from opening where no display can be reached.
    class NoDisplay : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Throws, with one clear line, when there is no display (as NoDisplay) or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    Pixels PixelSize() const;
    void SetIcon(const Sprite& icon);
    void Present();

    /// Sleeps until there is input, the loop is woken or the time has passed.
    void WaitForEvents(double seconds);
    /// Hands what has happened to Input and the focused field. False once the player has asked to quit.
    bool HandleEvents();

private:
    void Handle(const SDL_Event& event);
    void SyncTextInput();
    Vec2 ToCanvas(int x, int y) const;
    /// SDL's window coordinates are not pixels on a high-resolution display.
    float PixelsPerPoint() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool quitRequested = false;
};

}  // namespace tuppo
