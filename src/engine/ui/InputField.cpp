#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Graphemes.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace tuppo {
namespace {

constexpr double kBlinkSeconds = 0.5;

Handle<InputField> focused;

}  // namespace

REGISTER_COMPONENT(InputField)

InputField* InputField::Focused() {
    return focused.Get();
}

void InputField::Configure(const Attributes& attributes) {
    maxLength = attributes.GetInt("maxLength", static_cast<int>(maxLength));
}

void InputField::OnCreate() {
    label = &Part<Text>("text");
    placeholder = &Part("placeholder");
    caret = &Part("caret");
    GetNode().SetTapTarget(true);
    Refresh();
}

std::string InputField::GetText() const {
    return EncodeUtf8(text);
}

void InputField::SetText(std::string_view value) {
    text.clear();
    caretIndex = 0;
    Insert(value);
}

void InputField::Insert(std::string_view typed) {
    composition.clear();
    std::u32string accepted;
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character >= U' ' && character != U'\x7F') accepted += character;
    }
    if (const std::size_t room = maxLength - std::min(maxLength, text.size()); accepted.size() > room) {
        // A full field takes whole characters: the cut falls where one ends, read with what stands
        // before the caret. Whether a character ends there depends on nothing past the next one.
        accepted.resize(room + 1);
        const std::u32string reach = text.substr(0, caretIndex) + accepted;
        accepted.resize(std::max(Graphemes::Previous(reach, reach.size()), caretIndex) - caretIndex);
    }
    text.insert(caretIndex, accepted);
    caretIndex += accepted.size();
    Refresh();
}

void InputField::SetComposition(std::string_view pending) {
    composition = DecodeUtf8(pending);
    Refresh();
}

void InputField::PressKey(Key key) {
    // While an input method composes, these keys are its own.
    if (!composition.empty()) return;
    // So that no mark, joined emoji or half of a flag is left behind.
    const std::size_t previous = Graphemes::Previous(text, caretIndex);
    const std::size_t next = Graphemes::Next(text, caretIndex);
    switch (key) {
        case Key::Left: caretIndex = previous; break;
        case Key::Right: caretIndex = next; break;
        case Key::Home: caretIndex = 0; break;
        case Key::End: caretIndex = text.size(); break;
        case Key::Backspace:
            text.erase(previous, caretIndex - previous);
            caretIndex = previous;
            break;
        case Key::Delete: text.erase(caretIndex, next - caretIndex); break;
        case Key::Enter: return EndEdit();
    }
    Refresh();
}

void InputField::OnPress() {
    focused = this;
    const float x =
        label->GetNode().WorldTransform().Inverse().value_or(Affine()).Apply(Input::PointerPosition()).x;
    // Only between whole characters: inside a conjunct or an emoji sequence drawn as one glyph, every
    // place would seem to lie at its far edge.
    caretIndex = 0;
    for (const std::size_t boundary : Graphemes::Boundaries(text)) {
        if (std::abs(CaretX(boundary) - x) < std::abs(CaretX(caretIndex) - x)) caretIndex = boundary;
    }
    Refresh();
}

void InputField::EndEdit() {
    if (Focused() != this) return;
    focused = {};
    Insert(EncodeUtf8(composition));
    onEndEdit.Raise(GetText());
}

namespace {

/// Where the character of this cluster begins (its leading edge) or ends: the left edge of a left-to-right
/// glyph and the right of a right-to-left one lead. Nothing when no glyph stands for it.
std::optional<float> EdgeOf(const ArrangedText& arranged, std::size_t cluster, bool isLeading) {
    std::optional<float> edge;
    for (const PlacedGlyph& glyph : arranged.glyphs) {
        if (glyph.shaped.cluster != cluster) continue;
        const float left = glyph.pen.x;
        const float right = left + glyph.shaped.advance * arranged.fontSize;
        const bool isLeft = isLeading != glyph.shaped.isRightToLeft;
        const float here = isLeft ? left : right;
        edge = edge ? (isLeft ? std::min(*edge, here) : std::max(*edge, here)) : here;
    }
    return edge;
}

}  // namespace

float InputField::CaretX(std::size_t index) const {
    // The caret stands where the character at `index` begins, or where the one before it ends.
    const ArrangedText arranged = label->Arrange();
    if (const std::optional<float> begins = EdgeOf(arranged, index, true)) return *begins;
    std::optional<std::size_t> before;
    for (const PlacedGlyph& glyph : arranged.glyphs) {
        if (glyph.shaped.cluster < index) before = std::max(before.value_or(0), glyph.shaped.cluster);
    }
    if (const std::optional<float> ends = before ? EdgeOf(arranged, *before, false) : std::nullopt)
        return *ends;
    const Rect box = label->GetNode().LocalRect();
    return std::lerp(box.min.x, box.max.x, label->Format().alignment.x);
}

void InputField::Refresh() {
    const bool hasKeyboard = Focused() == this;
    label->SetText(EncodeUtf8(std::u32string(text).insert(caretIndex, composition)));
    placeholder->SetActive(text.empty() && !hasKeyboard);
    caret->SetActive(hasKeyboard);
    blinking.Stop();
    if (!hasKeyboard) return;
    caret->SetLocalPosition({CaretX(caretIndex + composition.size()), caret->LocalPosition().y});
    blinking = Timer::Every(*this, kBlinkSeconds, [this] { caret->SetActive(!caret->IsActive()); });
}

}  // namespace tuppo
