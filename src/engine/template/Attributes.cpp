#include "engine/template/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateReader.h"

namespace tuppo {

const std::string* Attributes::Find(std::string_view name) const {
    const auto found = element.attributes.find(name);
    return found == element.attributes.end() ? nullptr : *read.insert(&found->second).first;
}

void Attributes::FailValue(std::string_view name) const {
    Fail(fmt::format("bad value {}=\"{}\"", name, GetString(name)));
}

void Attributes::ExpectAllRead() const {
    for (const auto& [name, value] : element.attributes) {
        if (!read.contains(&value)) Fail(fmt::format("<{}> has no attribute {}", element.tag, name));
    }
}

std::string Attributes::GetString(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

bool Attributes::GetBool(std::string_view name, bool fallback) const {
    return Has(name) ? GetChoice(name, {"false", "true"}) == 1 : fallback;
}

std::vector<float> Attributes::GetNumbers(std::string_view name,
                                          std::initializer_list<std::size_t> counts) const {
    std::vector<float> numbers;
    for (const std::string& word : Split(GetString(name), ' ')) {
        const char* end = word.data() + word.size();
        if (!word.empty() && std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end)
            FailValue(name);
    }
    if (std::ranges::count(counts, numbers.size()) == 0) FailValue(name);
    return numbers;
}

float Attributes::GetFloat(std::string_view name, float fallback) const {
    return Has(name) ? GetNumbers(name, {1})[0] : fallback;
}

int Attributes::GetInt(std::string_view name, int fallback) const {
    const auto value = Has(name) ? ParseInt(GetString(name)) : fallback;
    if (!value) FailValue(name);
    return *value;
}

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
    if (!Has(name)) return fallback;
    const std::vector<float> numbers = GetNumbers(name, {1, 2});
    return {numbers.front(), numbers.back()};
}

Insets Attributes::GetInsets(std::string_view name) const {
    if (!Has(name)) return {};
    const std::vector<float> numbers = GetNumbers(name, {1, 2, 4});
    const auto at = [&](std::size_t index) { return numbers[index % numbers.size()]; };
    return {at(0), at(1), at(2), at(3)};
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    const auto color = value->starts_with('#') ? Color::Parse(*value) : TemplateReader::NamedColor(*value);
    if (!color) FailValue(name);
    return *color;
}

int Attributes::GetChoice(std::string_view name, std::initializer_list<std::string_view> choices) const {
    const std::string* value = Find(name);
    if (!value) return 0;
    const auto* found = std::ranges::find(choices, *value);
    if (found == choices.end()) FailValue(name);
    return static_cast<int>(found - choices.begin());
}

Vec2 Attributes::GetAlignment(std::string_view name, Vec2 fallback) const {
    if (!Has(name)) return fallback;
    const int index = GetChoice(name, {"bottom-left", "bottom", "bottom-right", "left", "center", "right",
                                       "top-left", "top", "top-right"});
    return Vec2(index % 3, index / 3) * 0.5F;
}

std::function<void()> Attributes::GetHandler(std::string_view name, const Node& node) const {
    std::function<void()> handler = ComponentRegistry::FindHandler(node, GetString(name));
    if (!handler) Fail("no script here has the handler " + GetString(name));
    return handler;
}

}  // namespace tuppo
