#pragma once

#include <openssl/err.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/CodecError.h"

// What this folder's sources share for calling OpenSSL. Nothing outside it includes this.
namespace tuppo::openssl {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

inline const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

inline int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

inline void Require(bool succeeded, const char* failure) {
    if (succeeded) return;
    ERR_clear_error();
    throw CodecError(failure);
}

}  // namespace tuppo::openssl
