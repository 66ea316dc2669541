/*
 * Gives Read and Write a watcher that logs the wrapped text of a list; single records and "null"
 * go unlogged. The private base hides fromJson and toJson, so users cannot bypass the log by
 * accident.
 */
#pragma once

#include "engine/base/Log.h"
#include "services/util/JSONUtils.h"

namespace tuppo {

/// JSONUtils, with each wrapped list written to the log.
class ZubJsonUtils : private JSONUtils {
public:
    using JSONUtils::Pack;

    template <class T>
    static std::optional<T> FromJson(std::string_view json) {
        // Read calls the watcher before it parses, so a list that then fails to parse has already
        // been passed to the log.
        return Read<T>(json, [](const std::string& packed) { Log::Debug("ZubJsonUtils read:{}", packed); });
    }

    template <class T>
    static std::string ToJson(const T& obj) {
        return Write(obj, [](const std::string& packed) { Log::Debug("ZubJsonUtils json:{}", packed); });
    }
};

}  // namespace tuppo
