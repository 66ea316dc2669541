#pragma once

#include <string>
#include <string_view>

#include "engine/base/Subject.h"
#include "engine/ui/Control.h"

namespace tuppo {

class Text;

/// One line of text that the player edits. Below its node are "text", "placeholder" and "caret".
class InputField : public Control {
public:
    enum class Key { Left, Right, Home, End, Backspace, Delete, Enter };

    /// The field that has the keyboard, or null.
    static InputField* Focused();

    std::string GetText() const;
    void SetText(std::string_view value);

    /// Typed or pasted text goes in at the caret, without its control characters. Beyond maxLength
    /// characters it is cut where a whole character (a letter with its marks, an emoji sequence) ends.
    /// The caret then stands on screen beside the last character that went in, where the next will go.
    void Insert(std::string_view typed);
    /// What an input method is still composing is shown at the caret, but is not yet part of the text.
    void SetComposition(std::string_view pending);
    /// The caret and deletions step over what a reader sees as one character, never into it. Left and
    /// Right move the caret on screen, Home and End to the text's start and end, in either direction.
    void PressKey(Key key);
    /// Gives up the keyboard and raises onEndEdit.
    void EndEdit();

    /// On Enter, on a press elsewhere, and when the field is hidden while it has the keyboard.
    Subject<std::string> onEndEdit;

    void OnPress() override;
    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override;
    void OnDisable() override { EndEdit(); }
    void Refresh();
    /// The text with what is composed at the caret.
    std::u32string Shown() const;
    /// Where the caret stands before that character of the shown text, in the text node's plane; with
    /// `trails`, at the end of the character before it where the two lie apart.
    float CaretX(std::size_t index, bool trails) const;
    /// Moves the caret past the cluster beside it on screen, to the right or to the left.
    void StepOnScreen(bool toRight);

    Text* label = nullptr;
    Node* placeholder = nullptr;
    Node* caret = nullptr;
    std::u32string text;
    std::u32string composition;
    std::size_t caretIndex = 0;
    /// Where a run of the other direction begins or ends, one place in the text has two on screen: the
    /// end of the character before it and the start of the one after. The caret stands at the start of
    /// the one after, unless typing or an arrow key brought it to the end of the one before.
    bool caretTrails = false;
    std::size_t maxLength = 64;
    TaskHandle blinking;
};

}  // namespace tuppo
