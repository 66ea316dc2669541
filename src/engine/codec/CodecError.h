#pragma once

#include <stdexcept>

namespace tuppo {

/// Input that does not decode, a key that does not fit or a failed integrity check.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tuppo
