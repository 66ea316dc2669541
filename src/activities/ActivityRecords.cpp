/*
 * Turns JSON text into the promotion records by recursion over the C++ type being filled. The text
 * is parsed once, and then each level is read as an object, an optional, a list or a plain value,
 * whichever the target is. A failure inside a member is handed on together with that field's name.
 */
#include "activities/ActivityRecords.h"

#include <cctype>
#include <type_traits>

namespace tuppo {
namespace {

// Besides the exact name, a key may have its first letter in upper case, so `EntranceIcon` fills
// `entranceIcon`. The `starts_with` test comes first because `substr(1)` would throw on an empty
// key.
bool Names(std::string_view key, std::string_view field) {
    if (key == field) return true;
    if (field == "id") return key == "ID";
    if (field == "tempId") return false;
    return key.starts_with(static_cast<char>(std::toupper(field[0]))) && key.substr(1) == field.substr(1);
}

template <class T>
void ReadStrictly(const Json& json, T& value) {
    if constexpr (Record<T>) {
        ExpectObject(json);
        // The loop goes over the JSON's members and not the record's fields, so a field without a
        // member keeps its default value.
        for (const auto& member : json.get_ref<const Json::object_t&>()) {
            bool known = false;
            ForEachField(value, [&](std::string_view name, auto& field) {
                if (!Names(member.first, name)) return;
                known = true;
                // Null leaves a text, a list or a record empty, but it is no number.
                using Field = std::remove_cvref_t<decltype(field)>;
                constexpr bool isNumber = std::is_arithmetic_v<Field> || std::is_enum_v<Field>;
                try {
                    if (isNumber || !member.second.is_null()) ReadStrictly(member.second, field);
                } catch (const JsonError& error) {
                    ThrowForMember(name, error);
                }
            });
            if (!known) throw JsonError("unknown key " + member.first);
        }
    } else if constexpr (JsonOptional<T>) {
        ReadStrictly(json, value.emplace());
    } else if constexpr (JsonList<T>) {
        ExpectArray(json);
        value.clear();
        for (const Json& element : json.get_ref<const Json::array_t&>())
            ReadStrictly(element, value.emplace_back());
    } else {
        ReadField(json, value);
    }
}

template <class T>
T ReadStrictly(std::string_view text) {
    T value;
    ReadStrictly(ParseJson(text), value);
    return value;
}

}  // namespace

RequestParam RequestParam::FromJson(std::string_view text) {
    return ReadStrictly<RequestParam>(text);
}

ActivityTemplateResponseEntity ReadActivityEnvelope(std::string_view text) {
    return ReadStrictly<ActivityTemplateResponseEntity>(text);
}

std::vector<Data> ReadActivities(std::string_view text) {
    return ReadStrictly<std::vector<Data>>(text);
}

}  // namespace tuppo
