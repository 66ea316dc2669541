/*
 * Asks the ad data service what the player is worth and keeps the answer for GetUserProfile.
 * GetProfileData describes the device in the query string, and the reply's body goes to
 * ReadProfile, which replaces the kept profile only when the reply carries one.
 */
#include "services/util/web/Segement.h"

#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/util/DeviceUtils.h"
#include "services/util/web/HttpRequest.h"

namespace tuppo {

void Segement::GetProfileData() {
    const Device& device = Device::Get();
    Log::Debug("Segement model:{} name:{} system:{} id:{}", device.Model(), device.Name(),
               device.OperatingSystem(), device.UniqueId());
    const std::string query = EncodeForm({{"uniqueId", DeviceUtils::GetAdvertiserId()},
                                          {"platform", DeviceUtils::GetPlatform()},
                                          {"country", "VN"},
                                          {"modelName", device.Model()}});
    HttpRequest::Instance().Get(Settings::Current().adDataServiceUrl + "/user/worth?" + query,
                                Bind([this](const WebResponse& response) { ReadProfile(response.body); }));
}

// A body that does not parse raises JsonError, which is logged here and goes no further. The
// assignment is the last step, so on that path, as on a reply without data, an earlier profile
// survives.
void Segement::ReadProfile(const std::string& reply) {
    Log::Debug(reply);
    try {
        const auto entity = ReadJson<BaseRequestEntity<WorthEntity>>(reply);
        if (!entity.data) return;
        Log::Debug("Segement businessWorth:{}", entity.data->businessWorth);
        _worthEntity = entity.data;
    } catch (const JsonError& error) {
        Log::Error("Segement cannot read the profile: {}", error.what());
    }
}

}  // namespace tuppo
