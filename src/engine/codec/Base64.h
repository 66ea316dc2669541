#pragma once

#include <string>
#include <string_view>

#include "engine/codec/CodecError.h"

namespace tuppo {

/// Standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// White space is skipped; any other stray character or wrong padding throws CodecError.
std::string DecodeBase64(std::string_view text);

}  // namespace tuppo
