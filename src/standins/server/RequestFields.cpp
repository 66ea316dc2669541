/*
 * Reads a request's JSON object and turns a missing or unfit member into a Malformed refusal. The
 * constructor parses the body once; the typed getters then go through Member for presence and type
 * before they check length or range. Members nested as text in "formData" are visible to the
 * getters only after UnpackFormData has merged them.
 */
#include "standins/server/RequestFields.h"

#include <fmt/format.h>

#include <charconv>

#include "standins/server/Refusal.h"

namespace tuppo::standins {
namespace {

constexpr size_t kMaxTextBytes = 512;

void CheckMember(bool fits, const char* key, const char* fault) {
    if (!fits) throw Refusal(RefusalCode::Malformed, fmt::format("{} {}", key, fault));
}

}  // namespace

RequestFields::RequestFields(const std::string& body) : members(Json::object()) {
    if (body.empty()) return;
    try {
        members = ParseJson(body);
    } catch (const JsonError& error) {
        throw Refusal(RefusalCode::Malformed, error.what());
    }
    RefuseUnless(members.is_object(), RefusalCode::Malformed, "the body is not a JSON object");
}

void RequestFields::UnpackFormData() {
    if (!members.contains("formData")) return;
    const RequestFields form(Text("formData"));
    // emplace keeps a member that already exists, so the envelope's own value wins over one of the
    // same name in the form.
    for (const auto& [key, value] : form.members.items()) members.emplace(key, Json(value));
}

std::string RequestFields::Text(const char* key) const {
    auto text = Member(key, &Json::is_string).get<std::string>();
    CheckMember(text.size() <= kMaxTextBytes, key, "is too long");
    CheckMember(text.find('\0') == std::string::npos, key, "holds a null character");
    return text;
}

bool RequestFields::Flag(const char* key) const {
    return Member(key, &Json::is_boolean).get<bool>();
}

int64_t RequestFields::Integer(const char* key, int64_t least, int64_t most) const {
    const Json& member = Member(key, &Json::is_number_integer);
    const auto number = member.get<int64_t>();
    // An unsigned value above the int64_t maximum turns negative in get: 2^64 - 1 becomes -1,
    // which a negative `least` would let through.
    const bool wrapped = member.is_number_unsigned() && number < 0;
    CheckMember(!wrapped && least <= number && number <= most, key, "is out of range");
    return number;
}

int64_t RequestFields::IntegerText(const char* key, int64_t least, int64_t most) const {
    const std::string text = Text(key);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first unfit character, so "12a" leaves `end` at the a and is
    // refused. Text has ruled out null characters, so a null here can only be the string's end.
    CheckMember(error == std::errc() && *end == '\0', key, "is not a number");
    CheckMember(least <= number && number <= most, key, "is out of range");
    return number;
}

std::string RequestFields::PlayerId(const char* key) const {
    std::string id = Text(key);
    CheckMember(!id.empty(), key, "is empty");
    return id;
}

const Json& RequestFields::Member(const char* key, bool (Json::*hasType)() const noexcept) const {
    const auto found = members.find(key);
    CheckMember(found != members.end(), key, "is missing");
    CheckMember(((*found).*hasType)(), key, "has the wrong type");
    return *found;
}

}  // namespace tuppo::standins
