#pragma once

#include <string>

#include "engine/base/Record.h"

namespace tuppo::ZubSDK {

/// The SDK's token and key for each platform. They are never written to the log.
struct ZubConfig {
    /// The packaged "ZubConfig", with each value that the settings supply in place of the packaged one.
    static ZubConfig Load();

    std::string zubteraApiToken_droid;
    std::string zubteraAppKey_droid;
    std::string zubteraApiToken_iOS;
    std::string zubteraAppKey_iOS;
    RECORD_FIELDS(zubteraApiToken_droid, zubteraAppKey_droid, zubteraApiToken_iOS, zubteraAppKey_iOS)
};

}  // namespace tuppo::ZubSDK
