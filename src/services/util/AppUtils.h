#pragma once

#include "engine/base/AppInfo.h"

namespace tuppo {

/// What the app tells servers about itself.
class AppUtils {
public:
    static std::string GetAppVersion() { return AppInfo::Version(); }
};

}  // namespace tuppo
