/*
 * Converts between JSON text and values, with a detour for lists: they are wrapped in an object
 * with one field before reading and unwrapped after writing. The public functions share Read and
 * Write with derived classes, which can pass a watcher of their own; the one used here does
 * nothing.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Record.h"
#include "engine/base/Strings.h"

namespace tuppo {

/// Reads and writes records and lists, with "null" standing for nothing. A list travels inside a Pack.
class JSONUtils {
public:
    template <class T>
    struct Pack {
        // The name of this field is part of the literals in Read and Write, so all three must
        // change together.
        T data;
        RECORD_FIELDS(data)
    };

    /// Throws JsonError.
    template <class T>
    static std::optional<T> fromJson(std::string_view json) {
        return Read<T>(json, [](const std::string&) {});
    }

    template <class T>
    static std::string toJson(const T& obj) {
        return Write(obj, [](const std::string&) {});
    }

protected:
    /// Sees a list's text together with its wrapper.
    using Watcher = void (*)(const std::string& packed);

    template <class T>
    static std::optional<T> Read(std::string_view json, Watcher watch) {
        if (json == "null") return std::nullopt;
        if constexpr (JsonList<T>) {
            // The list [1,2] becomes {"data":[1,2]}.
            const std::string packed = Replace("{\"data\":{data}}", "{data}", json);
            watch(packed);
            return ReadJson<Pack<T>>(packed).data;
        } else {
            return ReadJson<T>(json);
        }
    }

    template <class T>
    static std::string Write(const T& obj, Watcher watch) {
        if constexpr (JsonOptional<T>) {
            // Read turns this "null" back into an empty optional.
            return obj ? Write(*obj, watch) : "null";
        } else if constexpr (JsonList<T>) {
            constexpr std::size_t kOpening = std::string_view("{\"data\":").size();
            const std::string packed = WriteJson(Pack<T>{obj});
            watch(packed);
            // Cuts off the opening and the final brace: {"data":[1,2]} has 14 characters and the
            // opening 8, so 14 - 8 - 1 = 5 remain, [1,2]. This needs WriteJson to put no blanks
            // around the field.
            return packed.substr(kOpening, packed.size() - kOpening - 1);
        } else {
            return WriteJson(obj);
        }
    }
};

}  // namespace tuppo
