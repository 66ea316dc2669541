#pragma once

#include "engine/codec/Digest.h"

namespace tuppo {

/// Derives one id from another: its MD5, in lower-case hexadecimal digits.
class EncryptUtil {
public:
    static std::string EncryptMD5String(std::string_view str) { return Md5Hex(str); }
};

}  // namespace tuppo
