#pragma once

#include <string>

#include "engine/base/Json.h"

namespace tuppo {

/// The text whose SHA-256 signs a request: the value of "unionId", then all other values in ordinal order
/// of their keys, with nothing between them. A "sign" that is already there takes no part.
std::string SignedText(const Json& fields);

}  // namespace tuppo
