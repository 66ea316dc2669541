/*
 * Wraps OpenSSL and zlib for the server's hashes, ciphers, keys, Base64, gzip and random text,
 * with data passed as byte strings. The functions share no state, and OpenSSL objects are held in
 * Owned, so an exception still frees them. Ensure turns a failed library step into an exception,
 * while input that cannot be decoded or decrypted comes back as an empty optional for the caller
 * to judge.
 */
#include "standins/server/ServerCrypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <random>
#include <stdexcept>

namespace tuppo::standins::server_crypto {
namespace {

// Has to be a size_t: EVP_PKEY_Q_keygen takes it as a variadic argument and reads exactly that
// type for RSA.
constexpr size_t kRsaBits = 2048;
// Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Ensure(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed", step));
}

std::string Hex(const Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

// Runs one whole message through AES-128. When decrypting, the result is empty if the length is no
// multiple of 16 or the padding is wrong, as it mostly is under a wrong key.
std::optional<std::string> RunAes(const EVP_CIPHER* mode, Direction direction, std::string_view key,
                                  const unsigned char* iv, std::string_view input) {
    const Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL reads 16 key bytes without being told the length, so the size is checked before the
    // call.
    Ensure(context && key.size() == kAesBytes &&
               EVP_CipherInit_ex(context.get(), mode, nullptr, In(key), iv, static_cast<int>(direction)),
           "AES set-up");
    // Padding adds 1 to 16 bytes: 20 plain bytes become 32, of which EVP_CipherUpdate writes 16
    // and EVP_CipherFinal_ex the other 16.
    std::string output(input.size() + kAesBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

template <class T>
std::string DerAsBase64(const T* object, int (*write)(const T*, unsigned char**)) {
    const int size = write(object, nullptr);
    Ensure(size > 0, "Writing a key");
    std::string der(static_cast<size_t>(size), '\0');
    // The second call moves the pointer past what it wrote, so it gets one of its own.
    unsigned char* cursor = Out(der);
    write(object, &cursor);
    return ToBase64(der);
}

}  // namespace

std::string Sha256Hex(std::string_view text) {
    Digest digest{};
    Ensure(SHA256(In(text), text.size(), digest.data()), "SHA-256");
    return Hex(digest);
}

std::string HmacSha256Hex(std::string_view key, std::string_view text) {
    Digest digest{};
    Ensure(HMAC(EVP_sha256(), key.data(), Length(key), In(text), text.size(), digest.data(), nullptr),
           "HMAC");
    return Hex(digest);
}

bool SameSignature(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string ToBase64(std::string_view bytes) {
    // One byte more than the text, for the null that EVP_EncodeBlock appends: 4 bytes give 8
    // characters in a buffer of 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, and taking off 2 leaves the 1
    // real byte. Its failure value of -1 stays negative.
    const int size = EVP_DecodeBlock(Out(bytes), In(text), Length(text)) - padding;
    if (size < 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(size));
    return bytes;
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    Ensure(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel,
                        Z_DEFAULT_STRATEGY) == Z_OK,
           "Gzip set-up");
    // deflateBound covers the worst case, so a single deflate call with Z_FINISH can take all the
    // input and end the stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = const_cast<unsigned char*>(In(bytes));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = Out(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    // Comes before the check, so that a failed run still frees zlib's state.
    deflateEnd(&stream);
    Ensure(result == Z_STREAM_END, "Gzip");
    return packed;
}

std::string EncryptAesEcb(std::string_view key, std::string_view plain) {
    return RunAes(EVP_aes_128_ecb(), Direction::Encrypt, key, nullptr, plain).value();
}

std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view cipher) {
    Ensure(iv.size() == kAesBytes, "AES set-up");
    return RunAes(EVP_aes_128_cbc(), Direction::Decrypt, key, In(iv), cipher);
}

RsaPair GenerateRsaPair() {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kRsaBits), EVP_PKEY_free);
    Ensure(key != nullptr, "RSA key generation");
    const Owned<PKCS8_PRIV_KEY_INFO> info(EVP_PKEY2PKCS8(key.get()), PKCS8_PRIV_KEY_INFO_free);
    return {DerAsBase64(info.get(), i2d_PKCS8_PRIV_KEY_INFO), DerAsBase64(key.get(), i2d_PUBKEY)};
}

std::string EncryptRsa(const std::string& publicKey, std::string_view plain) {
    const std::string der = FromBase64(publicKey).value_or("");
    const unsigned char* cursor = In(der);
    const Owned<EVP_PKEY> key(d2i_PUBKEY(nullptr, &cursor, Length(der)), EVP_PKEY_free);
    Ensure(key != nullptr, "Reading the RSA key");
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    // For a 2048-bit key this is 256 bytes, and the padding leaves room for at most 245 plain
    // bytes.
    auto size = static_cast<size_t>(EVP_PKEY_get_size(key.get()));
    std::string cipher(size, '\0');
    Ensure(context && EVP_PKEY_encrypt_init(context.get()) > 0 &&
               EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
               EVP_PKEY_encrypt(context.get(), Out(cipher), &size, In(plain), plain.size()) > 0,
           "RSA encryption");
    return cipher;
}

std::string SecretText(std::string_view alphabet, size_t length) {
    // OpenSSL's generator would load its providers first, some milliseconds on the game's launch path.
    std::random_device source("/dev/urandom");
    // Both bounds are inclusive. The distribution keeps the characters equally likely even when
    // the alphabet's size, such as 10, is no power of two.
    std::uniform_int_distribution<size_t> index(0, alphabet.size() - 1);
    std::string text;
    while (text.size() < length) text += alphabet[index(source)];
    return text;
}

}  // namespace tuppo::standins::server_crypto
