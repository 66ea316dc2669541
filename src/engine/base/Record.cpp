/*
 * Checks and converts single JSON values for the record templates in the header. ReadField walks a
 * record, finds members with FindMember and ends in a ReadValue overload, which throws JsonError
 * before it assigns when the kind or range is wrong. ThrowForMember then adds the key on the way
 * out.
 */
#include "engine/base/Record.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/Strings.h"

namespace tuppo {
namespace {

void Expect(bool isRight, std::string_view wanted, const Json& json) {
    if (!isRight) throw JsonError(fmt::format("expected {}, found {}", wanted, json.type_name()));
}

template <class Integer>
Integer ReadInteger(const Json& json) {
    Expect(json.is_number_integer(), "an integer", json);
    // Unsigned values are tested as such, because one above the int64 maximum would turn negative
    // if read as signed. For an int, 3000000000 is stored unsigned, fails in_range and throws
    // instead of wrapping.
    const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                                : std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) throw JsonError("integer out of range");
    return json.get<Integer>();
}

}  // namespace

std::string_view TakeFieldName(std::string_view& names) {
    const std::size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    // Leaves the list ready for the next call: "a, b" yields "a" and leaves " b", which then
    // yields "b" and leaves nothing.
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

void ReadValue(const Json& json, bool& value) {
    Expect(json.is_boolean(), "a boolean", json);
    value = json.get<bool>();
}

void ReadValue(const Json& json, int& value) {
    value = ReadInteger<int>(json);
}

void ReadValue(const Json& json, std::int64_t& value) {
    value = ReadInteger<std::int64_t>(json);
}

void ReadValue(const Json& json, float& value) {
    // Goes through the double overload, so whole numbers such as 3 are accepted too.
    value = static_cast<float>(FromJson<double>(json));
}

void ReadValue(const Json& json, double& value) {
    Expect(json.is_number(), "a number", json);
    value = json.get<double>();
}

void ReadValue(const Json& json, std::string& value) {
    Expect(json.is_string(), "a text", json);
    value = json.get<std::string>();
}

void ReadValue(const Json& json, Json& value) {
    value = json;
}

void ExpectArray(const Json& json) {
    Expect(json.is_array(), "an array", json);
}

void ExpectObject(const Json& json) {
    Expect(json.is_object(), "an object", json);
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, member] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return member.is_null() ? nullptr : &member;
    }
    return nullptr;
}

void SetMember(Json& object, std::string_view key, Json value) {
    object[std::string(key)] = std::move(value);
}

void ThrowForMember(std::string_view key, const JsonError& cause) {
    // Nested records each add their key, so the text becomes a path: "map: version: expected an
    // integer, found string".
    throw JsonError(fmt::format("{}: {}", key, cause.what()));
}

}  // namespace tuppo
