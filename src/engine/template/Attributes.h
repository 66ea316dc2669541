#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/template/TemplateElement.h"

namespace tuppo {

class Node;

/// The attributes of one template element, as its node and components read them.
///
/// A value that cannot be read throws TemplateError, and so does an attribute that nobody asks for.
class Attributes {
public:
    explicit Attributes(const TemplateElement& element) : element(element) {}

    bool Has(std::string_view name) const { return element.attributes.contains(name); }
    std::string GetString(std::string_view name, std::string_view fallback = "") const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    /// "x y", or one number for both.
    Vec2 GetVec2(std::string_view name, Vec2 fallback = {}) const;
    /// "left top right bottom", "horizontal vertical", or one number for all.
    Insets GetInsets(std::string_view name) const;
    /// "#RRGGBB", "#RRGGBBAA" or a name from the palette.
    Color GetColor(std::string_view name, Color fallback = {}) const;
    /// The index of the value among `choices`; 0 when the attribute is absent.
    int GetChoice(std::string_view name, std::initializer_list<std::string_view> choices) const;
    /// A point of a rectangle: "center", "top", "bottom-left" and so on.
    Vec2 GetAlignment(std::string_view name, Vec2 fallback) const;
    /// The handler that the attribute names, on the nearest script at or above `node` that has it.
    std::function<void()> GetHandler(std::string_view name, const Node& node) const;

    [[noreturn]] void Fail(const std::string& message) const { element.Fail(message); }
    void ExpectAllRead() const;

private:
    const std::string* Find(std::string_view name) const;
    std::vector<float> GetNumbers(std::string_view name, std::initializer_list<std::size_t> counts) const;
    [[noreturn]] void FailValue(std::string_view name) const;

    const TemplateElement& element;
    mutable std::set<const std::string*> read;
};

}  // namespace tuppo
