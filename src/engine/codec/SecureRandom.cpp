/*
 * Fills a string of the requested size from OpenSSL's random generator, and throws instead of
 * returning it unfilled.
 */
#include "engine/codec/SecureRandom.h"

#include <openssl/rand.h>

#include "engine/codec/OpenSsl.h"

namespace tuppo {

using namespace openssl;

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Buffer(bytes), Length(bytes)) == 1, "no random source");
    return bytes;
}

}  // namespace tuppo
