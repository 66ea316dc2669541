#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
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
    explicit Attributes(const TemplateElement& element);

    bool Has(std::string_view name) const;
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
    /// Up to four numbers, as many as were given.
    struct Numbers {
        std::array<float, 4> values{};
        std::size_t count = 0;
    };

    struct Entry {
        std::uint32_t hash;
        std::string_view name;
        const std::string* value;
        mutable bool isRead = false;
    };

    const Entry* Lookup(std::string_view name) const;
    const std::string* Find(std::string_view name) const;
    /// Fails unless the value holds as many numbers as one of `counts` says.
    Numbers NumbersOf(std::string_view name, std::string_view value,
                      std::initializer_list<std::size_t> counts) const;
    int ChoiceOf(std::string_view name, std::string_view value,
                 std::initializer_list<std::string_view> choices) const;
    [[noreturn]] void FailValue(std::string_view name) const;

    const TemplateElement& element;
    /// The element's attributes by the hash of their names. An element has a handful, and most names
    /// that its node and components ask for are absent: comparing hashes tells so without comparing
    /// strings, which counts where a list's rows are built by the hundred.
    std::vector<Entry> entries;
};

}  // namespace tuppo
