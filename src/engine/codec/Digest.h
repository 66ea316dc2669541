#pragma once

#include <string>
#include <string_view>

// Each digest is written as lower-case hexadecimal digits.
namespace tuppo {

std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view message, std::string_view key);

}  // namespace tuppo
