#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Json.h"

namespace tuppo::standins {

/// The JSON object of a request; a member that is missing or unfit refuses it as malformed.
class RequestFields {
public:
    static constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();

    /// An empty body has no members.
    explicit RequestFields(const std::string& body);

    /// Adds the members that a version-2 envelope carries as text in "formData".
    void UnpackFormData();

    const Json& All() const { return members; }
    std::string Text(const char* key) const;
    bool Flag(const char* key) const;
    int64_t Integer(const char* key, int64_t least = 0, int64_t most = kLargest) const;
    /// As Integer, for a number that travels as decimal text.
    int64_t IntegerText(const char* key, int64_t least = 0, int64_t most = kLargest) const;
    /// A player's id, which is never empty.
    std::string PlayerId(const char* key = "unionId") const;

private:
    const Json& Member(const char* key, bool (Json::*hasType)() const noexcept) const;

    Json members;
};

}  // namespace tuppo::standins
