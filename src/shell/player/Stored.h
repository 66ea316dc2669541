#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "engine/store/Prefs.h"

namespace tuppo {

/// The forms in which the game keeps values in the preference store. Every write saves the store.
///
/// Text that cannot be read is logged, moved to its key + ".damaged" and from then on counts as absent.
class Stored {
public:
    /// A record or list kept as JSON; nothing when absent. A `logPrefix` logs the text behind it.
    template <class T>
    static std::optional<T> Load(std::string_view key, std::string_view logPrefix = "") {
        if (!Prefs::HasKey(key)) return std::nullopt;
        const std::string text = Prefs::GetString(key);
        if (!logPrefix.empty()) Log::Debug("{}{}", logPrefix, text);
        try {
            return ReadJson<T>(text);
        } catch (const JsonError& error) {
            SetAside(key, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    static void Save(std::string_view key, const T& record) {
        SetText(key, WriteJson(record));
    }

    /// A daily counter, kept as "yyyyMMdd-N". It is 0 when absent or from another day.
    static int TodayCount(std::string_view key);
    static void SetTodayCount(std::string_view key, int count);

    /// A time stamp, kept as decimal text. It is 0 when absent.
    static std::int64_t Stamp(std::string_view key);
    static void SetStamp(std::string_view key, std::int64_t stamp);

    /// Adds 1 to a stored int and gives the new value.
    static int Increment(std::string_view key);

    static void SetText(std::string_view key, std::string_view text);
    /// For text that its reader found unusable.
    static void SetAside(std::string_view key, std::string_view reason);
};

}  // namespace tuppo
