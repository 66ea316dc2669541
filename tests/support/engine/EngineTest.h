#pragma once

#include <list>

#include "drive/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/template/TemplateElement.h"
#include "support/BaseTest.h"

namespace tuppo {

class Text;

/// A test with a screen, a store and frames. What a player could not do or see fails it.
class EngineTest : public BaseTest {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Puts a template's text on the stage.
    Node& Build(std::string_view xml);

    void Wait(double seconds) { screen.Wait(seconds); }
    /// Runs frames until the condition holds; false when it still does not after that long.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    static Node* FindPressable(std::string_view name) { return Screen::FindPressable(name); }
    /// Taps it as soon as it stands still and can be pressed. Throws when that does not happen within 3 s.
    void Tap(std::string_view name);
    void Tap(const Node& node) { screen.Tap(Screen::CenterOf(node)); }

    static Node* FindVisible(std::string_view name) { return Screen::FindVisible(name); }
    /// Its text. Throws when there is no such node.
    static std::string TextOf(std::string_view name);
    /// Whether a visible text contains this one, or a term's translation.
    static bool Shows(std::string_view text);
    static bool ShowsTerm(std::string_view term);

    /// Where the glyphs of the text put ink, on the canvas: the bitmaps that the fonts render for them at
    /// this size, which round the ink out to whole pixels.
    static constexpr int kInkPixelsPerEm = 128;
    static Rect InkOf(const Text& text);

    /// Marks a screen worth looking at; docs/templates.md says how to get the pictures.
    void Look(const std::string& name);
    /// PELLTUPPO_LANGUAGE, or English.
    static std::string Language();

    Screen screen;

private:
    std::list<TemplateElement> built;
};

}  // namespace tuppo
