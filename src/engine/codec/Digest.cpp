/*
 * Computes digests with OpenSSL in one call each and writes them as hexadecimal text. Both plain
 * hashes share HashHex and differ only in the algorithm they pass; the keyed one calls HMAC
 * directly.
 */
#include "engine/codec/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/codec/OpenSsl.h"

namespace tuppo {
namespace {

using namespace openssl;

// Has room for the longest digest OpenSSL knows; `length` says how much of it was filled. Only
// that part is printed, so SHA-256 with 32 bytes gives 64 digits.
struct Digest {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned length = 0;

    std::string Hex() const { return fmt::format("{:02x}", fmt::join(bytes, bytes + length, "")); }
};

std::string HashHex(const EVP_MD* hash, std::string_view bytes) {
    Digest digest;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.bytes, &digest.length, hash, nullptr) == 1,
            "the hash is not available");
    return digest.Hex();
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return HashHex(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return HashHex(EVP_sha256(), bytes);
}

std::string HmacSha256Hex(std::string_view message, std::string_view key) {
    Digest digest;
    Require(HMAC(EVP_sha256(), key.data(), Length(key), Bytes(message), message.size(), digest.bytes,
                 &digest.length) != nullptr,
            "the hash is not available");
    return digest.Hex();
}

}  // namespace tuppo
