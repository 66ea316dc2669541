#pragma once

namespace tuppo {

/// Keeps the day stamp of the match collection.
class PropertiesUtils {
public:
    /// On the first call of a local day, stamps the day and drops the stored collection count.
    static void CheckResetPvpCollectCount();
};

}  // namespace tuppo
