#include "engine/ui/InputField.h"

#include <algorithm>
#include <iterator>
#include <map>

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
    caretTrails = false;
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
    // Where the next character will go: past the end of the last one typed, which is its right edge in
    // left-to-right text and its left in right-to-left, even where the text after it reads the other way.
    if (!accepted.empty()) caretTrails = true;
    Refresh();
}

void InputField::SetComposition(std::string_view pending) {
    // What is composed goes in before the caret, which Refresh shows past its end as it shows it past what
    // was typed. Where nothing comes of it, the caret is back where it stood.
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
        // The arrows go the way they point, which in right-to-left text is against the text's order.
        case Key::Left: return StepOnScreen(false);
        case Key::Right: return StepOnScreen(true);
        case Key::Home: caretIndex = 0; break;
        case Key::End: caretIndex = text.size(); break;
        case Key::Backspace:
            text.erase(previous, caretIndex - previous);
            caretIndex = previous;
            break;
        case Key::Delete: text.erase(caretIndex, next - caretIndex); break;
        case Key::Enter: return EndEdit();
    }
    caretTrails = false;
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
        if (std::abs(CaretX(boundary, false) - x) < std::abs(CaretX(caretIndex, false) - x))
            caretIndex = boundary;
    }
    caretTrails = false;
    Refresh();
}

void InputField::EndEdit() {
    if (Focused() != this) return;
    focused = {};
    Insert(EncodeUtf8(composition));
    onEndEdit.Raise(GetText());
}

namespace {

/// The characters [begin, end) of the shown text as they stand on screen, between left and right in the
/// text node's plane. A ligature of several characters counts as one, and so does the ellipsis of a cut
/// text, which stands for all that it hides.
struct ShownCluster {
    std::size_t begin = 0;
    std::size_t end = 0;
    float left = 0;
    float right = 0;
    bool isRightToLeft = false;
};

/// A place for the caret: the left or the right edge of one shown cluster.
struct CaretPlace {
    std::size_t cluster = 0;
    bool isRight = false;
};

/// A glyph that the font forms of several characters, as "ffi" or lam-alef, is shared out among them in its
/// direction, so that the caret stops between its letters as it does between others. The ellipsis, which
/// ends at `hiddenEnd`, stays whole.
std::vector<ShownCluster> SplitLigatures(const std::vector<ShownCluster>& clusters,
                                         const std::vector<std::size_t>& boundaries, std::size_t hiddenEnd) {
    std::vector<ShownCluster> split;
    for (const ShownCluster& whole : clusters) {
        std::vector<std::size_t> stops{whole.begin};
        std::copy(std::ranges::upper_bound(boundaries, whole.begin),
                  std::ranges::lower_bound(boundaries, whole.end), std::back_inserter(stops));
        stops.push_back(whole.end);
        const std::size_t pieces = stops.size() - 1;
        if (pieces == 1 || whole.end == hiddenEnd) {
            split.push_back(whole);
            continue;
        }
        const float width = (whole.right - whole.left) / static_cast<float>(pieces);
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            const std::size_t character = whole.isRightToLeft ? pieces - 1 - piece : piece;
            const float left = whole.left + width * static_cast<float>(piece);
            split.push_back(
                {stops[character], stops[character + 1], left, left + width, whole.isRightToLeft});
        }
    }
    return split;
}

/// The clusters of the field's one line, from left to right; none for empty text.
std::vector<ShownCluster> ClustersOnScreen(const ArrangedText& arranged, std::u32string_view shown) {
    const std::vector<std::size_t> boundaries = Graphemes::Boundaries(shown);
    std::vector<ShownCluster> clusters;
    std::map<std::size_t, std::size_t> byBegin;
    for (const PlacedGlyph& glyph : arranged.glyphs) {
        // Whole characters, even where the shaper gives a mark a cluster of its own.
        const std::size_t begin = *(std::ranges::upper_bound(boundaries, glyph.shaped.cluster) - 1);
        const float left = glyph.pen.x;
        const float right = left + glyph.shaped.advance * arranged.fontSize;
        const auto [found, isNew] = byBegin.try_emplace(begin, clusters.size());
        if (isNew) clusters.push_back({begin, shown.size(), left, right, glyph.shaped.isRightToLeft});
        ShownCluster& cluster = clusters[found->second];
        cluster.left = std::min(cluster.left, left);
        cluster.right = std::max(cluster.right, right);
    }
    // Each stands for the characters up to the next that has glyphs, and the first for those before it.
    for (ShownCluster& cluster : clusters) {
        const auto after = byBegin.upper_bound(cluster.begin);
        if (after != byBegin.end()) cluster.end = after->first;
    }
    if (!clusters.empty()) clusters[byBegin.begin()->second].begin = 0;
    return SplitLigatures(clusters, boundaries, arranged.isCut ? shown.size() : std::u32string_view::npos);
}

/// Where the caret before that character stands: where the cluster that begins there begins on screen
/// (its left edge, or its right in right-to-left text), or else where the one before it ends. Where the
/// direction changes these two lie apart, and `trails` asks for the end of the one before first.
std::optional<CaretPlace> PlaceOf(const std::vector<ShownCluster>& clusters, std::size_t index, bool trails) {
    std::optional<CaretPlace> begins;
    std::optional<CaretPlace> ends;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const ShownCluster& cluster = clusters[i];
        if (cluster.begin == index) begins = CaretPlace{i, cluster.isRightToLeft};
        if (cluster.begin < index && index <= cluster.end) ends = CaretPlace{i, !cluster.isRightToLeft};
    }
    return trails ? (ends ? ends : begins) : (begins ? begins : ends);
}

}  // namespace

std::u32string InputField::Shown() const {
    return std::u32string(text).insert(caretIndex, composition);
}

float InputField::CaretX(std::size_t index, bool trails) const {
    const std::vector<ShownCluster> clusters = ClustersOnScreen(label->Arrange(), Shown());
    if (const std::optional<CaretPlace> place = PlaceOf(clusters, index, trails)) {
        const ShownCluster& cluster = clusters[place->cluster];
        return place->isRight ? cluster.right : cluster.left;
    }
    const Rect box = label->GetNode().LocalRect();
    return std::lerp(box.min.x, box.max.x, label->Format().alignment.x);
}

void InputField::StepOnScreen(bool toRight) {
    const std::vector<ShownCluster> clusters = ClustersOnScreen(label->Arrange(), text);
    const std::optional<CaretPlace> place = PlaceOf(clusters, caretIndex, caretTrails);
    if (!place) return;
    // The caret stands between two clusters on screen, or beyond the last on one side, and passes the
    // next one the way the key points.
    const std::size_t gap = place->cluster + (place->isRight ? 1 : 0);
    if (toRight ? gap == clusters.size() : gap == 0) return;
    const ShownCluster& passed = clusters[toRight ? gap : gap - 1];
    // Past a cluster that reads the way the caret goes, it stands after its characters; past one that
    // reads against it, before them.
    caretTrails = toRight != passed.isRightToLeft;
    caretIndex = caretTrails ? passed.end : passed.begin;
    Refresh();
}

void InputField::Refresh() {
    const bool hasKeyboard = Focused() == this;
    label->SetText(EncodeUtf8(Shown()));
    placeholder->SetActive(text.empty() && !hasKeyboard);
    caret->SetActive(hasKeyboard);
    blinking.Stop();
    if (!hasKeyboard) return;
    const bool trails = caretTrails || !composition.empty();
    caret->SetLocalPosition({CaretX(caretIndex + composition.size(), trails), caret->LocalPosition().y});
    blinking = Timer::Every(*this, kBlinkSeconds, [this] { caret->SetActive(!caret->IsActive()); });
}

}  // namespace tuppo
