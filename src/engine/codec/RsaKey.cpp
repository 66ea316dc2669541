/*
 * Wraps an RSA key that OpenSSL has parsed from DER. Both factories go through the constructor,
 * which takes ownership and rejects failed parses and other kinds of key. Encrypt and Decrypt
 * share Transform and differ only in the pair of OpenSSL functions they hand it.
 */
#include "engine/codec/RsaKey.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <array>

#include "engine/codec/OpenSsl.h"

namespace tuppo {
namespace {

using namespace openssl;

// In the order of RsaKey::Number.
constexpr std::array kNumberNames = {OSSL_PKEY_PARAM_RSA_N,
                                     OSSL_PKEY_PARAM_RSA_E,
                                     OSSL_PKEY_PARAM_RSA_FACTOR1,
                                     OSSL_PKEY_PARAM_RSA_FACTOR2,
                                     OSSL_PKEY_PARAM_RSA_EXPONENT1,
                                     OSSL_PKEY_PARAM_RSA_EXPONENT2,
                                     OSSL_PKEY_PARAM_RSA_COEFFICIENT1,
                                     OSSL_PKEY_PARAM_RSA_D};

std::string Transform(EVP_PKEY* key, decltype(&EVP_PKEY_encrypt_init) begin, decltype(&EVP_PKEY_encrypt) run,
                      std::string_view input) {
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    std::string output(EVP_PKEY_get_size(key), '\0');
    // Goes in as the room available and comes back as the bytes written. A 2048-bit key has room
    // for 256: encryption fills them all, decryption gives fewer. PKCS#1 v1.5 padding takes at
    // least 11, so such a key encrypts at most 245 bytes.
    std::size_t length = output.size();
    Require(begin(context.get()) == 1 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
                run(context.get(), Buffer(output), &length, Bytes(input), input.size()) == 1,
            "the message does not fit the RSA key");
    output.resize(length);
    return output;
}

}  // namespace

// `key` owns the pointer before the check runs, so a key of another kind is freed when this
// throws. A failed parse arrives here as null.
RsaKey::RsaKey(EVP_PKEY* parsed) : key(parsed, EVP_PKEY_free) {
    Require(parsed && EVP_PKEY_is_a(parsed, "RSA"), "not an RSA key");
}

RsaKey RsaKey::Private(std::string_view der) {
    // The parser moves the pointer it is given, so it gets a copy.
    const unsigned char* cursor = Bytes(der);
    return RsaKey(d2i_AutoPrivateKey(nullptr, &cursor, Length(der)));
}

RsaKey RsaKey::Public(std::string_view der) {
    const unsigned char* cursor = Bytes(der);
    return RsaKey(d2i_PUBKEY(nullptr, &cursor, Length(der)));
}

std::string RsaKey::Encrypt(std::string_view plain) const {
    return Transform(key.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain);
}

std::string RsaKey::Decrypt(std::string_view cipher) const {
    return Transform(key.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, cipher);
}

std::string RsaKey::Get(Number number) const {
    // Starting from null makes OpenSSL allocate the number, which then has to be freed here.
    // BN_clear_free also wipes it, as it may be a private part of the key.
    BIGNUM* found = nullptr;
    Require(EVP_PKEY_get_bn_param(key.get(), kNumberNames.at(static_cast<std::size_t>(number)), &found) == 1,
            "the RSA key lacks that number");
    const Owned<BIGNUM> value(found, BN_clear_free);
    // The bytes carry no leading zeros: the exponent 65537 gives the three bytes 01 00 01. A
    // caller that needs a fixed width must pad on the left.
    std::string bytes(BN_num_bytes(found), '\0');
    BN_bn2bin(found, Buffer(bytes));
    return bytes;
}

}  // namespace tuppo
