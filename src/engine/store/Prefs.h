#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace tuppo {

/// The key-value preference store. Main thread.
///
/// Values are read from memory. Save writes the changes in one transaction, so a killed process leaves
/// either all of them or none; the frame loop also saves after every frame that changed something.
class Prefs {
public:
    /// Loads the store. A corrupt file is set aside and a new one begun; where no file can be written,
    /// that is reported and the values last only for this run.
    static void Open(const std::filesystem::path& file);
    /// Saves, and forgets everything.
    static void Close();

    static bool HasKey(std::string_view key);
    /// A key that is absent, or holds the other kind of value, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void Save();

    /// Everything in the store, as one object.
    static Json Values();
};

}  // namespace tuppo
