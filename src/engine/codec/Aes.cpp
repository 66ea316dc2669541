/*
 * Encrypts and decrypts whole messages with AES through OpenSSL's EVP interface. Each public call
 * builds one CipherRun, which picks the cipher from the mode and the key length, and passes the
 * message through it once. GCM needs a fixed order of steps: associated data first, then the text,
 * with the tag read after encryption but set before decryption ends.
 */
#include "engine/codec/Aes.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/codec/OpenSsl.h"
#include "engine/codec/SecureRandom.h"

namespace tuppo {
namespace {

using namespace openssl;

constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// One pass of a cipher over one message.
class CipherRun {
public:
    CipherRun(std::string_view mode, Direction direction, std::string_view key, std::string_view iv = "") {
        // The key length chooses the variant: 32 bytes with mode "cbc" give "aes-256-cbc". A
        // length that AES lacks gives a name that OpenSSL does not know, hence a null cipher.
        const EVP_CIPHER* cipher =
            EVP_get_cipherbyname(fmt::format("aes-{}-{}", key.size() * 8, mode).c_str());
        Require(cipher != nullptr, "an AES key has 16, 24 or 32 bytes");
        // OpenSSL takes the vector as a bare pointer and reads as many bytes as the cipher wants,
        // so the size is checked first. ECB wants 0, which the default argument meets.
        Require(Length(iv) == EVP_CIPHER_get_iv_length(cipher),
                "the initialisation vector has the wrong size");
        Require(EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv),
                                  static_cast<int>(direction)) == 1,
                "the cipher is not available");
    }

    void Authenticate(std::string_view data) {
        if (data.empty()) return;
        int taken = 0;
        // A null output marks the input as associated data: it counts towards the tag but yields
        // no text.
        Require(EVP_CipherUpdate(context.get(), nullptr, &taken, Bytes(data), Length(data)) == 1,
                "the associated data was refused");
    }

    /// Reads or sets the GCM tag.
    void Tag(int operation, std::string& tag) {
        Require(EVP_CIPHER_CTX_ctrl(context.get(), operation, Length(tag), tag.data()) == 1, "no GCM tag");
    }

    std::string Transform(std::string_view input) {
        // Padding can add a block: 16 bytes in CBC give 16 from the update and 16 from the final
        // call, 32 in all.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        // When GCM decrypts, the final call compares the tag, so a mismatch throws before any text
        // is returned.
        Require(EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), Length(input)) == 1 &&
                    EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail) == 1,
                "wrong key or damaged ciphertext");
        output.resize(body + tail);
        return output;
    }

private:
    Owned<EVP_CIPHER_CTX> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string Aes::EncryptCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return CipherRun("cbc", Direction::Encrypt, key, iv).Transform(plain);
}

std::string Aes::EncryptEcb(std::string_view plain, std::string_view key) {
    return CipherRun("ecb", Direction::Encrypt, key).Transform(plain);
}

std::string Aes::DecryptEcb(std::string_view cipher, std::string_view key) {
    return CipherRun("ecb", Direction::Decrypt, key).Transform(cipher);
}

std::string Aes::SealGcm(std::string_view plain, std::string_view key, std::string_view associatedData) {
    const std::string nonce = SecureRandomBytes(kNonceBytes);
    CipherRun run("gcm", Direction::Encrypt, key, nonce);
    run.Authenticate(associatedData);
    const std::string cipher = run.Transform(plain);
    std::string tag(kTagBytes, '\0');
    run.Tag(EVP_CTRL_GCM_GET_TAG, tag);
    return nonce + cipher + tag;
}

std::string Aes::OpenGcm(std::string_view sealed, std::string_view key, std::string_view associatedData) {
    // Without this check the unsigned subtractions below would wrap. A sealed text of 33 bytes
    // splits into 12 of nonce, 5 of ciphertext and 16 of tag.
    Require(sealed.size() >= kNonceBytes + kTagBytes, "the ciphertext is cut off");
    CipherRun run("gcm", Direction::Decrypt, key, sealed.substr(0, kNonceBytes));
    run.Authenticate(associatedData);
    std::string tag(sealed.substr(sealed.size() - kTagBytes));
    run.Tag(EVP_CTRL_GCM_SET_TAG, tag);
    return run.Transform(sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes));
}

}  // namespace tuppo
