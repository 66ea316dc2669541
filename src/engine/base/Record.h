#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/Json.h"

/// Lists a record's fields once, in wire order. Their names are the JSON keys.
///
///     struct MapRequest {
///         int version = 0;
///         RECORD_FIELDS(version)
///     };
#define RECORD_FIELDS(...)                                   \
    static constexpr const char* kFieldNames = #__VA_ARGS__; \
    auto Fields() {                                          \
        return std::tie(__VA_ARGS__);                        \
    }                                                        \
    auto Fields() const {                                    \
        return std::tie(__VA_ARGS__);                        \
    }

namespace tuppo {

template <class T>
concept Record = requires {
    T::kFieldNames;
};

/// Takes the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

/// Calls `visit(name, field)` for each field of a record, in order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    std::string_view names = T::kFieldNames;
    std::apply([&](auto&... fields) { (visit(TakeFieldName(names), fields), ...); }, record.Fields());
}

// How each kind of field is read and written. Another type joins by declaring its own ReadValue and
// WriteValue in this namespace.
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);
void ExpectArray(const Json& json);
void ExpectObject(const Json& json);
/// The member, unless it is absent or null.
const Json* FindMember(const Json& object, std::string_view key);
void SetMember(Json& object, std::string_view key, Json value);
[[noreturn]] void ThrowForMember(std::string_view key, const JsonError& cause);

template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};
template <class T>
concept JsonList = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
void ReadField(const Json& json, T& value) {
    if constexpr (Record<T>) {
        ExpectObject(json);
        ForEachField(value, [&](std::string_view name, auto& field) {
            try {
                if (const Json* member = FindMember(json, name)) ReadField(*member, field);
            } catch (const JsonError& error) {
                ThrowForMember(name, error);
            }
        });
    } else if constexpr (JsonOptional<T>) {
        value.reset();
        if (!json.is_null()) ReadField(json, value.emplace(typename T::value_type{}));
    } else if constexpr (JsonMap<T>) {
        ExpectObject(json);
        value.clear();
        for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) ReadField(member, value[key]);
    } else if constexpr (JsonList<T>) {
        ExpectArray(json);
        value.clear();
        for (const Json& element : json.get_ref<const Json::array_t&>())
            ReadField(element, value.emplace_back());
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        ReadValue(json, number);
        value = static_cast<T>(number);
    } else {
        ReadValue(json, value);
    }
}

/// A record, or a list, map or optional of records, as JSON. An empty optional is null.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(
            value, [&](std::string_view name, const auto& field) { SetMember(object, name, ToJson(field)); });
        return object;
    } else if constexpr (JsonOptional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (JsonMap<T>) {
        Json object = Json::object();
        for (const auto& [key, member] : value) SetMember(object, key, ToJson(member));
        return object;
    } else if constexpr (JsonList<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    } else if constexpr (requires { WriteValue(value); }) {
        return WriteValue(value);
    } else {
        return Json(value);
    }
}

/// A member that is absent or null keeps its default and an unknown one is skipped. A value of the wrong
/// type or range throws JsonError.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadField(json, value);
    return value;
}

/// FromJson of a text. Read into a std::optional to accept "null" and the empty text as nothing.
template <class T>
T ReadJson(std::string_view text) {
    if constexpr (JsonOptional<T>) {
        if (text.empty()) return std::nullopt;
    }
    return FromJson<T>(ParseJson(text));
}

template <class T>
std::string WriteJson(const T& value) {
    return JsonText(ToJson(value));
}

}  // namespace tuppo
