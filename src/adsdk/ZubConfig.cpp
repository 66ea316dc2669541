/*
 * Merges two sources of credentials field by field, so a token may come from the settings while
 * its key stays packaged.
 */
#include "adsdk/ZubConfig.h"

#include "engine/base/Resources.h"
#include "platform/Settings.h"

namespace tuppo::ZubSDK {

ZubConfig ZubConfig::Load() {
    // A missing resource is read as an empty object, which leaves the settings as the only source.
    auto config = ReadJson<ZubConfig>(Resources::Read("ZubConfig").value_or("{}"));
    const auto prefer = [](std::string& value, const std::string& setting) {
        // An empty setting means "not supplied" and cannot blank out a packaged value.
        if (!setting.empty()) value = setting;
    };
    const Settings& settings = Settings::Current();
    prefer(config.zubteraApiToken_droid, settings.adApiTokenAndroid);
    prefer(config.zubteraAppKey_droid, settings.adAppKeyAndroid);
    prefer(config.zubteraApiToken_iOS, settings.adApiTokenIos);
    prefer(config.zubteraAppKey_iOS, settings.adAppKeyIos);
    return config;
}

}  // namespace tuppo::ZubSDK
