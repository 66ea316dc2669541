/*
 * Connects the game to the installed `Social` service: it starts the SDK, writes its state changes
 * to the debug log and forwards events. The two callbacks only log, so the game does not pause
 * here when the SDK covers it.
 */
#include "services/analytics/FaceBookSDKHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/Social.h"

namespace tuppo {
namespace {

void OnInitComplete() {
    Log::Debug("Social SDK started, logged in:{} initialised:{}", BoolText(Social::Get().IsLoggedIn()),
               BoolText(Social::Get().IsInitialized()));
}

void OnGameShown(bool isShown) {
    Log::Debug("Social SDK, game shown:{}", BoolText(isShown));
}

}  // namespace

void FaceBookSDKHelper::InitFB() {
    Social::Get().Init(OnInitComplete, OnGameShown);
    // Logged as soon as `Init` returns, without waiting for `OnInitComplete`.
    Log::Debug("Social SDK app id:{}", Social::Get().AppId());
}

void FaceBookSDKHelper::Track(const std::string& eventName, const Json& parameters) {
    // Sends no value to sum, so an amount would have to travel inside `parameters`.
    Social::Get().LogAppEvent(eventName, std::nullopt, parameters);
}

}  // namespace tuppo
