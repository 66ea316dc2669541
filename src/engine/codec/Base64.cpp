/*
 * Converts between bytes and Base64 with OpenSSL's block functions, adding the checks on padding
 * that its decoder does not make.
 */
#include "engine/codec/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/codec/OpenSsl.h"

namespace tuppo {

using namespace openssl;

std::string EncodeBase64(std::string_view bytes) {
    // Every 3 bytes or part of them take 4 digits, so 4 bytes take 8. The extra byte is for the
    // terminating zero that OpenSSL writes, which the resize drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char each) { return each == ' ' || (each >= '\t' && each <= '\r'); });

    // OpenSSL reads "=" as a zero wherever it stands, and skips some characters at the end.
    const std::size_t digits = std::min(packed.find_first_of("=-"), packed.size());
    const std::size_t padding = packed.size() - digits;
    Require(padding <= 2 && packed.find_first_not_of('=', digits) == std::string::npos, "not valid Base64");

    std::string bytes(packed.size() / 4 * 3, '\0');
    Require(packed.size() % 4 == 0 &&
                EVP_DecodeBlock(Buffer(bytes), Bytes(packed), Length(packed)) == Length(bytes),
            "not valid Base64");
    // The decoder counts padding as data: "TQ==" decodes to 3 bytes, of which the 2 for the
    // padding go.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace tuppo
