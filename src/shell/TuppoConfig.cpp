/*
 * Fetches the game configuration, or builds a default one, and passes both through Apply. Apply
 * stores the record and then pushes the banner switch and share link out to Constant, so code that
 * reads those sees the same values.
 */
#include "shell/TuppoConfig.h"

#include "adsdk/policy/BannerUtil.h"
#include "platform/Settings.h"
#include "services/net/NetRequest.h"
#include "shell/Constant.h"

namespace tuppo {
namespace {

constexpr int kSkinFilteredByDefault = 36;

}  // namespace

void TuppoConfig::LoadConfigData(std::function<void(bool)> callback) {
    NetRequest::getConfig(
        MapRequest{},
        [this, callback](const std::string& payload) {
            // Applied before the callback, so a caller told true can already read configData.
            Apply(ReadJson<ConfigData>(payload));
            if (callback) callback(true);
        },
        [callback](const std::string&) {
            if (callback) callback(false);
        });
}

void TuppoConfig::SetDefaultConfig() {
    const std::string& link = Settings::Current().shareUrl;
    Apply({.android = link, .ios = link, .slot = true, .filterSkinArr = {kSkinFilteredByDefault}});
}

PvpConfigData TuppoConfig::Pvp() const {
    // Covers two gaps, no configuration yet and a configuration without match settings; both give
    // a default record.
    return configData ? configData->pvpConfig.value_or(PvpConfigData{}) : PvpConfigData{};
}

void TuppoConfig::Apply(ConfigData config) {
    configData = std::move(config);
    // Read from configData, since the parameter has been moved from by now.
    Constant::IsShowBanner = configData->banner;
    if (configData->banner) BannerUtil::Instance().Init();
    Constant::SetShareUrl(configData->android);
}

}  // namespace tuppo
