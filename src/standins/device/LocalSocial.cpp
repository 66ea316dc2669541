#include "standins/device/LocalSocial.h"

#include "engine/base/MainThread.h"
#include "platform/Settings.h"

namespace tuppo::standins {

// It has no screen of its own, so it never covers the game.
void LocalSocial::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    isInitialized = true;
    MainThread::Post(Lifetime::Forever(), std::move(onInitComplete));
}

std::string LocalSocial::AppId() const {
    return Settings::Current().socialAppId;
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const Json& parameters) {
    events.Append({{"event", name}, {"valueToSum", ToJson(valueToSum)}, {"parameters", parameters}});
}

}  // namespace tuppo::standins
