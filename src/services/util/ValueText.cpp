/*
 * Picks the text by the value's kind; numbers, lists and objects fall through to JsonText.
 */
#include "services/util/ValueText.h"

#include "engine/base/Strings.h"

namespace tuppo {

std::string ValueText(const Json& value) {
    if (value.is_null()) return "";
    // JsonText would keep the quotes and escapes.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return BoolText(value.get<bool>());
    return JsonText(value);
}

}  // namespace tuppo
