/*
 * Reads and writes files in one piece; a write fills a draft beside the target, then renames it
 * over the target.
 */
#include "engine/base/Files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tuppo {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::string draft = file.string() + ".XXXXXX";
    // Replaces the X's with a unique ending and creates the file for its owner alone.
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    // After a short write or a failed close or rename, the draft goes and the old file stays as it
    // was.
    unlink(draft.c_str());
    return false;
}

}  // namespace tuppo
