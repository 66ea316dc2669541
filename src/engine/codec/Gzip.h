#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/codec/CodecError.h"

namespace tuppo {

/// Deflates the bytes into one gzip stream.
std::string Gzip(std::string_view bytes);

/// Inflates a gzip stream. Throws CodecError when it is damaged, cut off or holds more than `maxBytes`.
std::string Gunzip(std::string_view stream, std::size_t maxBytes);

}  // namespace tuppo
