#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// Compiled once, in Json.cpp.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace tuppo {

/// Objects keep their keys in insertion order, which matters on the wire.
using Json = nlohmann::ordered_json;

/// A JSON object whose members all have one type, in document order.
template <class T>
struct OrderedMap : nlohmann::ordered_map<std::string, T> {
    using nlohmann::ordered_map<std::string, T>::ordered_map;
    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) = default;

    // The base cannot be assigned from a copy, because its keys are const.
    OrderedMap& operator=(OrderedMap other) {
        this->swap(other);
        return *this;
    }
};

/// Text that is not JSON, or JSON that does not fit the record it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Safe for text from outside: absurd nesting and absurdly wide objects are refused. Throws JsonError.
Json ParseJson(std::string_view text);

/// Compact text. Malformed UTF-8 in a string is replaced, not thrown at.
std::string JsonText(const Json& json);

}  // namespace tuppo
