#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The server's side of the hashes and ciphers. It shares no code with the client's, so that a mistake
/// in either shows up as a refused request. Failures that no request can cause throw std::runtime_error.
namespace tuppo::standins::server_crypto {

/// An RSA key pair as Base64 of DER: PKCS#8 and SubjectPublicKeyInfo.
struct RsaPair {
    std::string privateKey;
    std::string publicKey;
};

std::string Sha256Hex(std::string_view text);
std::string HmacSha256Hex(std::string_view key, std::string_view text);
/// Takes the same time wherever the two differ.
bool SameSignature(std::string_view left, std::string_view right);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string Gzip(std::string_view bytes);

/// AES-128 with PKCS#7 padding; keys and the vector are 16 bytes.
std::string EncryptAesEcb(std::string_view key, std::string_view plain);
std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view cipher);

/// Makes a 2048-bit pair, which takes some hundred milliseconds.
RsaPair GenerateRsaPair();
/// Encrypts with PKCS#1 v1.5 padding.
std::string EncryptRsa(const std::string& publicKey, std::string_view plain);

/// Draws `length` characters of `alphabet` from the system's secure generator.
std::string SecretText(std::string_view alphabet, size_t length);

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kLowerHex = "0123456789abcdef";
inline constexpr std::string_view kUpperHex = "0123456789ABCDEF";
inline constexpr size_t kAesBytes = 16;

}  // namespace tuppo::standins::server_crypto
