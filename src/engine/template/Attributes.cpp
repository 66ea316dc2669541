/*
 * Gives typed access to the attributes of one template element. The constructor indexes them, the
 * getters look a name up, mark it as read and convert its text, and ExpectAllRead then reports
 * what is left unmarked. So it must run after the node and its components have read theirs. Absent
 * attributes mostly give a fallback, while malformed values throw with the element's place.
 */
#include "engine/template/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateReader.h"

namespace tuppo {

namespace {

/// A name's length and three of its letters. Names that share them are rare, and cost only a comparison.
std::uint32_t HashOf(std::string_view name) {
    // Without this, size() - 1 would wrap around and index far outside the name.
    if (name.empty()) return 0;
    const auto at = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
    };
    // "width" has length 5 and the letters w, d and h at 0, 2 and 4, giving 0x05776468. The cast
    // through unsigned char keeps bytes above 127 from spilling into the higher fields.
    return static_cast<std::uint32_t>(name.size()) << 24 | at(0) << 16 | at(name.size() / 2) << 8 |
           at(name.size() - 1);
}

}  // namespace

// Entries point into the element's own map, so the element must outlive this object and its
// attributes must not be changed or removed meanwhile.
Attributes::Attributes(const TemplateElement& element) : element(element) {
    entries.reserve(element.attributes.size());
    for (const auto& [name, value] : element.attributes) entries.push_back({HashOf(name), name, &value});
}

const Attributes::Entry* Attributes::Lookup(std::string_view name) const {
    const std::uint32_t hash = HashOf(name);
    for (const Entry& entry : entries) {
        if (entry.hash == hash && entry.name == name) return &entry;
    }
    return nullptr;
}

// Does not mark the attribute as read: one that is only tested here still fails ExpectAllRead.
bool Attributes::Has(std::string_view name) const {
    return Lookup(name) != nullptr;
}

const std::string* Attributes::Find(std::string_view name) const {
    const Entry* entry = Lookup(name);
    if (!entry) return nullptr;
    entry->isRead = true;
    return entry->value;
}

void Attributes::FailValue(std::string_view name) const {
    Fail(fmt::format("bad value {}=\"{}\"", name, GetString(name)));
}

void Attributes::ExpectAllRead() const {
    for (const Entry& entry : entries) {
        if (!entry.isRead) Fail(fmt::format("<{}> has no attribute {}", element.tag, entry.name));
    }
}

std::string Attributes::GetString(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
    const std::string* value = Find(name);
    // The order of the choices matters: "true" is index 1. Any other word, such as "yes", fails.
    return value ? ChoiceOf(name, *value, {"false", "true"}) == 1 : fallback;
}

Attributes::Numbers Attributes::NumbersOf(std::string_view name, std::string_view value,
                                          std::initializer_list<std::size_t> counts) const {
    Numbers numbers;
    const char* at = value.data();
    const char* end = at + value.size();
    while (at != end) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        // Stops a fifth number before it is written past the array.
        if (numbers.count == numbers.values.size()) FailValue(name);
        const char* next = std::from_chars(at, end, numbers.values[numbers.count++]).ptr;
        // A number must end at a space or at the end of the text. "12px" stops at the p and fails;
        // "abc" does not advance at all and fails too.
        if (next == at || (next != end && *next != ' ')) FailValue(name);
        at = next;
    }
    // A blank value gives a count of 0, which none of the callers accepts.
    if (std::ranges::count(counts, numbers.count) == 0) FailValue(name);
    return numbers;
}

float Attributes::GetFloat(std::string_view name, float fallback) const {
    const std::string* value = Find(name);
    return value ? NumbersOf(name, *value, {1}).values[0] : fallback;
}

int Attributes::GetInt(std::string_view name, int fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    const std::optional<int> number = ParseInt(*value);
    if (!number) FailValue(name);
    return *number;
}

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    const Numbers numbers = NumbersOf(name, *value, {1, 2});
    // "8" has count 1, so both indices are 0 and the result is (8, 8); "8 4" gives (8, 4).
    return {numbers.values[0], numbers.values[numbers.count - 1]};
}

Insets Attributes::GetInsets(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) return {};
    const Numbers numbers = NumbersOf(name, *value, {1, 2, 4});
    // Wraps around the given numbers: "10 20" yields 10, 20, 10, 20, and a single number yields
    // itself four times. Three numbers would wrap unevenly, and are refused above.
    const auto at = [&](std::size_t index) { return numbers.values[index % numbers.count]; };
    return {at(0), at(1), at(2), at(3)};
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    const auto color = value->starts_with('#') ? Color::Parse(*value) : TemplateReader::NamedColor(*value);
    if (!color) FailValue(name);
    return *color;
}

int Attributes::ChoiceOf(std::string_view name, std::string_view value,
                         std::initializer_list<std::string_view> choices) const {
    const auto* found = std::ranges::find(choices, value);
    if (found == choices.end()) FailValue(name);
    return static_cast<int>(found - choices.begin());
}

int Attributes::GetChoice(std::string_view name, std::initializer_list<std::string_view> choices) const {
    const std::string* value = Find(name);
    // An absent attribute is the same as the first choice, so callers list their default first.
    return value ? ChoiceOf(name, *value, choices) : 0;
}

Vec2 Attributes::GetAlignment(std::string_view name, Vec2 fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    const int index = ChoiceOf(
        name, *value,
        {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names run in rows of three from the bottom left, so the remainder is the column and the
    // quotient the row. "top-right" is 8, giving (2, 2) and then (1, 1); "left" is 3, giving (0,
    // 0.5).
    return Vec2(index % 3, index / 3) * 0.5F;
}

std::function<void()> Attributes::GetHandler(std::string_view name, const Node& node) const {
    std::function<void()> handler = ComponentRegistry::FindHandler(node, GetString(name));
    if (!handler) Fail("no script here has the handler " + GetString(name));
    return handler;
}

}  // namespace tuppo
