#pragma once

#include "platform/Social.h"
#include "standins/device/EventFile.h"

namespace tuppo::standins {

/// A social SDK with nobody logged in, which writes its app events to the event file "social".
class LocalSocial : public Social {
public:
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) override;
    bool IsInitialized() const override { return isInitialized; }
    bool IsLoggedIn() const override { return false; }
    std::string AppId() const override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Json& parameters) override;

private:
    bool isInitialized = false;
    EventFile events{"social"};
};

}  // namespace tuppo::standins
