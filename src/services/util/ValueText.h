#pragma once

#include <string>

#include "engine/base/Json.h"

namespace tuppo {

/// Any JSON value as plain text: a string without its quotes, a flag as "True" or "False", null as the
/// empty text, and anything else as its JSON.
std::string ValueText(const Json& value);

}  // namespace tuppo
