#pragma once

#include "engine/codec/Digest.h"

namespace tuppo {

/// Names a text by its MD5, in lower-case hexadecimal digits. It protects nothing.
class MD5Utils {
public:
    static std::string GetMD5WithString(std::string_view input) { return Md5Hex(input); }
};

}  // namespace tuppo
