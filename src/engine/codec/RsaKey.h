#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/CodecError.h"

struct evp_pkey_st;

namespace tuppo {

/// An RSA key, used with PKCS#1 v1.5 padding on raw bytes. Every failure throws CodecError.
class RsaKey {
public:
    enum class Number { Modulus, Exponent, P, Q, DP, DQ, InverseQ, D };

    /// From PKCS#8 DER.
    static RsaKey Private(std::string_view der);
    /// From SubjectPublicKeyInfo DER.
    static RsaKey Public(std::string_view der);

    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view cipher) const;
    /// Unsigned big-endian bytes. A public key has only the first two numbers.
    std::string Get(Number number) const;

private:
    explicit RsaKey(evp_pkey_st* parsed);

    std::unique_ptr<evp_pkey_st, void (*)(evp_pkey_st*)> key;
};

}  // namespace tuppo
