#pragma once

#include <string>
#include <string_view>

#include "engine/codec/CodecError.h"

namespace tuppo {

/// AES on raw bytes, with a key of 16, 24 or 32 bytes. Every failure throws CodecError.
class Aes {
public:
    /// PKCS#7 padding; `iv` has 16 bytes.
    static std::string EncryptCbc(std::string_view plain, std::string_view key, std::string_view iv);

    /// PKCS#7 padding.
    static std::string EncryptEcb(std::string_view plain, std::string_view key);
    static std::string DecryptEcb(std::string_view cipher, std::string_view key);

    /// Gives a fresh 12-byte nonce, then the ciphertext, then the 16-byte tag.
    static std::string SealGcm(std::string_view plain, std::string_view key, std::string_view associatedData);
    static std::string OpenGcm(std::string_view sealed, std::string_view key,
                               std::string_view associatedData);
};

}  // namespace tuppo
