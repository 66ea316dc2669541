/*
 * Joins a record's values in an order that depends on the keys alone, so the order of the fields
 * in the JSON does not change the text.
 */
#include "services/net/Signature.h"

#include <map>

#include "services/util/ValueText.h"

namespace tuppo {

std::string SignedText(const Json& fields) {
    std::map<std::string, std::string> sorted;
    // A flag goes in as JSON writes it, "true", where ValueText would give "True".
    for (const auto& [key, value] : fields.items())
        sorted[key] = value.is_boolean() ? JsonText(value) : ValueText(value);

    // Without a "unionId" this adds an empty entry, which leaves the text unchanged.
    std::string text = sorted["unionId"];
    for (const auto& [key, value] : sorted) {
        if (key != "unionId" && key != "sign") text += value;
    }
    return text;
}

}  // namespace tuppo
