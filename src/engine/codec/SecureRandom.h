#pragma once

#include <cstddef>
#include <string>

namespace tuppo {

/// Bytes from the system's cryptographic source. The game's seed has no effect on them.
std::string SecureRandomBytes(std::size_t count);

}  // namespace tuppo
