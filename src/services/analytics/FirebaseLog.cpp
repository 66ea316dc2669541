/*
 * Builds the promotion events and sends them straight to the `Analytics` service. They bypass
 * `FirebaseManager::UploadFirebase`, which would turn their numbers into text. The event methods
 * all end in `LogEvent`, which adds the two parameters that they share. Apart from that,
 * `InitUserProperty` asks for the installation id and stores it as a user property when the answer
 * comes.
 */
#include "services/analytics/FirebaseLog.h"

#include "activities/SystemAttribution.h"
#include "engine/base/Log.h"

namespace tuppo {
namespace {

// Turns a flag into the integer 1 or 0, so that it is sent as a number.
std::int64_t Flag(bool isSet) {
    return isSet ? 1 : 0;
}

void OnInstallationId(const std::optional<std::string>& id) {
    // Without an id the user property is left untouched, and nothing here asks again.
    if (!id) return;
    Log::Debug("InitUserProperty fid:{}", *id);
    Analytics::Get().SetUserProperty("user_f_id", *id);
}

}  // namespace

FirebaseLog& FirebaseLog::GetInstance() {
    static FirebaseLog instance;
    return instance;
}

// A coroutine: the request goes out one frame after the start, and the task ends without waiting
// for the id.
Task FirebaseLog::InitUserProperty() {
    co_await NextFrame();
    Analytics::Get().RequestInstallationId(OnInstallationId);
}

// `result` takes one of the `REQUEST_` constants: -1 at the start, 1 for success, 0 for failure.
void FirebaseLog::LogActiveRequest(int result, const std::string& activeIds, const std::string& errorMsg) {
    LogEvent("sdk_active_request", {{"result", result}, {"activeIds", activeIds}, {"errorMsg", errorMsg}});
}

void FirebaseLog::LogReviceFCMMessange(const std::string& activeId) {
    LogEvent("sdk_active_receive_fcm", {{"activeId", activeId}});
}

void FirebaseLog::LogActiveShowStart(const std::string& activeId, bool showEnable, bool isShowing,
                                     const std::string& showFrom) {
    LogEvent("sdk_active_show_start", {{"showEnable", Flag(showEnable)},
                                       {"activeId", activeId},
                                       {"showing", Flag(isShowing)},
                                       {"from", showFrom}});
}

void FirebaseLog::LogActiveBtnClick(const std::string& activeId) {
    LogEvent("sdk_active_btn_click", {{"activeId", activeId}});
}

void FirebaseLog::LogActiveShow(const std::string& activeId, bool autoShow, const std::string& showFrom) {
    LogEvent("sdk_active_show", {{"showAuto", Flag(autoShow)}, {"activeId", activeId}, {"from", showFrom}});
}

void FirebaseLog::LogActiveClose(const std::string& activeId, const std::string& errorMsg) {
    LogEvent("sdk_active_close", {{"activeId", activeId}, {"errorMsg", errorMsg}});
}

// Takes the list by value, so the additions do not reach a list that the caller keeps. Callers
// should not pass "sdkVer" or "appId" themselves, as nothing here removes duplicates.
void FirebaseLog::LogEvent(const std::string& eventName, AnalyticsParameters parameters) {
    parameters.push_back({"sdkVer", SystemAttribution::SDK_VERSION});
    parameters.push_back({"appId", SystemAttribution::APP_ID});
    Analytics::Get().LogEvent(eventName, parameters);
}

}  // namespace tuppo
