/*
 * Builds the signed request, decrypts the reply and reads push messages, all without keeping any
 * state between calls.
 */
#include "activities/ActivityWire.h"

#include "activities/ZubActivityManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "services/analytics/FirebaseLog.h"
#include "services/util/AppUtils.h"
#include "services/util/DeviceUtils.h"
#include "services/util/SecurityUtils.h"

namespace tuppo {

RequestParam PlainActivityRequest() {
    const int seconds = static_cast<int>(Clock::NowMillis() / 1000);
    RequestParam request{.gaid = DeviceUtils::GetAdvertiserId(),
                         .productKey = SystemAttribution::APP_ID,
                         .requestTime = seconds,
                         .version = AppUtils::GetAppVersion()};
    // The signature is made from the values already in the request, and `seconds` goes into both,
    // so a second reading of the clock here could make the two disagree.
    request.sign = ZubActivityManager::GetSign(request.productKey, request.version, request.gaid, seconds);
    return request;
}

std::string DecryptActivityReply(const ActivityTemplateResponseEntity& envelope) {
    return SecurityUtils::AesDecrypt(envelope.data, SecurityUtils::RSADecrypt(envelope.sid)).value_or("");
}

ActivityPush ActivityPush::Receive(const PushData& message) {
    const auto autoShow = message.find("isActiveAutoShow");
    if (autoShow == message.end() || autoShow->second != "true") return {};
    Log::Debug("Received a new message isActiveAutoShow true");

    const auto listed = message.find("activeIds");
    ActivityPush push{.showsAll = listed == message.end()};
    // A missing list and an empty one differ: without `activeIds` the push shows all, while an
    // empty text leaves both members unset and asks for nothing. "12;15" gives two ids.
    const std::string ids = push.showsAll ? "" : listed->second;
    FirebaseLog::LogReviceFCMMessange(ids);
    if (!ids.empty()) push.ids = Split(ids, ';');
    return push;
}

}  // namespace tuppo
