#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace tuppo {

class Slider;

/// The first scene: it completes the profile, starts the services, loads what the home screen needs and
/// then opens it.
class Loading : public Component {
private:
    void OnStart() override;

    static void InitUserInfo();
    static void InitLanguage();
    void LoadGame();
    Task StartLoading_1(std::string scene);
    bool IsAllLoaded() const;

    void LoadCountryCode();
    void OnLoadMyCountry(const std::string& country);
    Task ReloadCountryCode();
    void LoadMapData();
    void OnLoadMapEnd(bool loaded);
    Task ReLoadMapData();
    void LoadConfigData();
    void OnLoadConfigEnd(bool loaded);
    Task ReLoadConfigData();
    void LoadActivityConfigData();

    Slider* _processView = nullptr;
    bool mapDataLoaded = false;
    bool countryLoaded = false;
    bool configLoaded = false;
    bool activityConfigLoaded = false;
    /// Failed attempts that were followed by a retry.
    int configLoadCount = 0;
};

}  // namespace tuppo
