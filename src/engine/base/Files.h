#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tuppo {

/// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes the file whole or not at all, readable by its owner alone. False on failure.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tuppo
