/*
 * Wraps AES and RSA as calls that take and give text: encryption ends by writing Base64, and
 * decryption starts by decoding it. AesDecrypt goes through AesDecryptECB, and the two ECB
 * functions hand over to the GCM pair when `gcm` is set. EmptyOnFailure is what separates the
 * forgiving operations from those that let errors through.
 */
#include "services/util/SecurityUtils.h"

#include <fmt/format.h>

#include <cstring>
#include <span>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/codec/Aes.h"
#include "engine/codec/Base64.h"
#include "engine/codec/RsaKey.h"
#include "engine/codec/SecureRandom.h"
#include "platform/Settings.h"

namespace tuppo {
namespace {

struct XmlNumber {
    const char* element;
    RsaKey::Number number;
};

// The order matters: the numbers that a public key has come first, so that RSAPublicKeyToXml can
// take the front of the table.
constexpr XmlNumber kKeyNumbers[] = {
    {"Modulus", RsaKey::Number::Modulus},
    {"Exponent", RsaKey::Number::Exponent},
    {"P", RsaKey::Number::P},
    {"Q", RsaKey::Number::Q},
    {"DP", RsaKey::Number::DP},
    {"DQ", RsaKey::Number::DQ},
    {"InverseQ", RsaKey::Number::InverseQ},
    {"D", RsaKey::Number::D},
};
constexpr std::size_t kPublicNumbers = 2;

std::string ToXml(const RsaKey& key, std::span<const XmlNumber> numbers) {
    std::string elements;
    for (const auto& [element, number] : numbers)
        elements += fmt::format("<{0}>{1}</{0}>", element, EncodeBase64(key.Get(number)));
    return "<RSAKeyValue>" + elements + "</RSAKeyValue>";
}

// Turns a CodecError into the empty text and lets other exceptions pass. A caller cannot tell a
// failure from a text that decrypts to nothing.
template <class Operation>
std::string EmptyOnFailure(Operation operation) {
    try {
        return operation();
    } catch (const CodecError&) {
        return "";
    }
}

}  // namespace

// Both references are bound once, while statics are initialised, so Settings::Current() must
// already work at that time.
const std::string& SecurityUtils::PRIVATE_SECRETE = Settings::Current().rsaPrivateKey;
const std::string& SecurityUtils::ivParameter = Settings::Current().aesIv;

std::optional<std::string> SecurityUtils::AesEncrypt(std::string_view content, std::string_view aesKey) {
    // Blank content gives nothing, which stays distinct from the empty text of a failure. Trim
    // serves the test only: other content is encrypted with its outer blanks.
    if (Trim(content).empty()) return std::nullopt;
    return EmptyOnFailure([&] { return EncodeBase64(Aes::EncryptCbc(content, aesKey, ivParameter)); });
}

std::optional<std::string> SecurityUtils::AesDecrypt(std::string_view content, std::string_view aesKey) {
    if (Trim(content).empty()) return std::nullopt;
    // The Base64 is decoded inside the guarded call, so a CodecError from that step ends as the
    // empty text too.
    return EmptyOnFailure([&] { return AesDecryptECB(content, aesKey, false); });
}

// The key is decoded inside the guard as well, so a malformed key and a malformed ciphertext look
// the same to the caller.
std::string SecurityUtils::RSADecrypt(std::string_view content) {
    return EmptyOnFailure(
        [&] { return RsaKey::Private(DecodeBase64(PRIVATE_SECRETE)).Decrypt(DecodeBase64(content)); });
}

// The second argument has no effect. The public key is fetched from the settings on each call.
std::string SecurityUtils::RSAEncrypt(std::string_view content, std::string_view) {
    return EncodeBase64(RsaKey::Public(DecodeBase64(Settings::Current().rsaPublicKey)).Encrypt(content));
}

std::string SecurityUtils::RSAPrivateKeyToXml(std::string_view privateKey) {
    return ToXml(RsaKey::Private(DecodeBase64(privateKey)), kKeyNumbers);
}

// Takes the first two entries, Modulus and Exponent; the remaining ones exist only in a private
// key.
std::string SecurityUtils::RSAPublicKeyToXml(std::string_view publicKey) {
    return ToXml(RsaKey::Public(DecodeBase64(publicKey)), std::span(kKeyNumbers, kPublicNumbers));
}

std::string SecurityUtils::AesEncryptECB(std::string_view content, std::string_view aesKey, bool gcm) {
    return gcm ? AesEncryptGCM(content, aesKey, "") : EncodeBase64(Aes::EncryptEcb(content, aesKey));
}

std::string SecurityUtils::AesDecryptECB(std::string_view decryptStr, std::string_view aesKey, bool gcm) {
    return gcm ? AesDecryptGCM(decryptStr, aesKey, "") : Aes::DecryptEcb(DecodeBase64(decryptStr), aesKey);
}

std::string SecurityUtils::AesEncryptGCM(std::string_view content, std::string_view aesKey,
                                         std::string_view associatedData) {
    return EncodeBase64(Aes::SealGcm(content, aesKey, associatedData));
}

// `associatedData` must equal what was given on encryption, or the tag does not match and opening
// fails.
std::string SecurityUtils::AesDecryptGCM(std::string_view data, std::string_view aesKey,
                                         std::string_view associatedData) {
    return Aes::OpenGcm(DecodeBase64(data), aesKey, associatedData);
}

std::string SecurityUtils::GetRandomString(int length) {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uint32_t seed = 0;
    std::memcpy(&seed, SecureRandomBytes(sizeof seed).data(), sizeof seed);
    Random random(seed);
    // std::ssize is signed, so a length of 0 or below skips the loop and gives the empty text.
    // With the unsigned size(), -1 would turn into a huge limit.
    std::string text;
    while (std::ssize(text) < length) text += kAlphabet[random.Next(kAlphabet.size())];
    return text;
}

}  // namespace tuppo
