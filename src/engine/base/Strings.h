#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// All text in the program is UTF-8.
namespace tuppo {

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

using Placeholders = std::vector<std::pair<std::string, std::string>>;
/// Replaces each placeholder ("{count}", "{0}") by its value in one pass, so that a value which looks
/// like a placeholder stays as it is.
std::string FillPlaceholders(std::string_view text, const Placeholders& values);

/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// A decimal integer that fills the whole text and fits the type; otherwise nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

/// "True" or "False", as logs and analytics spell a flag.
const char* BoolText(bool value);

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The first `count` characters, never half of one.
std::string FirstCharacters(std::string_view text, std::size_t count);

}  // namespace tuppo
