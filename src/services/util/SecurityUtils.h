#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tuppo {

/// The ciphers that the promotion server speaks. Ciphertext is Base64, and an AES key is the bytes of its
/// text. The first three operations give the empty text on any failure; the others throw CodecError.
class SecurityUtils {
public:
    // These two refer to the settings in force.
    /// PKCS#8 DER in Base64.
    static const std::string& PRIVATE_SECRETE;
    static const std::string& ivParameter;

    /// CBC, as requests are encrypted. Nothing for blank content.
    static std::optional<std::string> AesEncrypt(std::string_view content, std::string_view aesKey);
    /// ECB, as replies are encrypted: this is not the inverse of AesEncrypt. Nothing for blank content.
    static std::optional<std::string> AesDecrypt(std::string_view content, std::string_view aesKey);
    static std::string RSADecrypt(std::string_view content);

    /// With the public key from the settings.
    static std::string RSAEncrypt(std::string_view content, std::string_view flag);
    /// The key's numbers as an `RSAKeyValue` element.
    static std::string RSAPrivateKeyToXml(std::string_view privateKey);
    static std::string RSAPublicKeyToXml(std::string_view publicKey);

    /// ECB, or with `gcm` the same as the GCM pair without associated data.
    static std::string AesEncryptECB(std::string_view content, std::string_view aesKey, bool gcm);
    static std::string AesDecryptECB(std::string_view decryptStr, std::string_view aesKey, bool gcm);
    /// Gives the nonce, the ciphertext and the tag.
    static std::string AesEncryptGCM(std::string_view content, std::string_view aesKey,
                                     std::string_view associatedData);
    static std::string AesDecryptGCM(std::string_view data, std::string_view aesKey,
                                     std::string_view associatedData);

    /// Digits and letters. Its seed has only 32 bits, so it must not serve as a key.
    static std::string GetRandomString(int length);
};

}  // namespace tuppo
