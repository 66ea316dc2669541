#pragma once

#include <functional>
#include <map>
#include <set>

#include "app/Session.h"
#include "drive/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Control.h"
#include "stress/Chance.h"

namespace tuppo {

/// Plays the game at random, through real touches. It prefers the controls that it has pressed least, and
/// now and then plays the cards well, so that it also gets to what lies behind a win.
class Monkey {
public:
    Monkey(Screen& screen, const Session& session, int seed)
        : screen(screen), session(session), chance(seed) {}

    /// One tap, drag, text, push message or wait.
    void Act();
    /// Taps its way back to a bare home screen. False when it finds none in five minutes.
    bool WalkHome();

    /// How often each handler was pressed, and the panels seen.
    std::map<std::string, int> pressed;
    std::set<std::string> seen;

private:
    using Weight = std::function<double(const std::string& name)>;

    /// A control that can be pressed now, drawn by weight; null when there is none above 0.
    Control* Pick(const Weight& weight);
    void Press(const Control& control);
    void PressSomething();
    double Appeal(const std::string& name);
    bool PlayWell();
    void PlanCards();
    void Type();
    void Push();
    void Wait();
    Vec2 Anywhere();

    Screen& screen;
    const Session& session;
    Chance chance;
    NullDevice device;
    /// Draws as the game does, so that pictures arrive frames after they are first needed.
    Renderer renderer{device, Renderer::kSmoothFrames};
    std::map<std::string, double> tastes;
    /// The ids of the cards to take next, last first.
    std::vector<int> plan;
    /// How many more cards it means to take with care.
    int carefulCards = 0;
    std::string levelId;
};

}  // namespace tuppo
