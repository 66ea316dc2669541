/*
 * Starts the services and the loads of the first scene together, and lets the progress bar join
 * them. StartLoading_1 loads HomeScene while four requests run beside it: country, maps, config
 * and activity config. Each sets its own flag, and the bar may run to 80 without them, but goes on
 * to 100, and so to the scene, only when all four are set. Maps, config and activity config can
 * fail and still set their flag in the end; the country has to arrive.
 */
#include "shell/startup/Loading.h"

#include "activities/ZubActivityManager.h"
#include "core/GameController.h"
#include "core/maps/ZubAppConfig.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneLoad.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Slider.h"
#include "modes/events/ZubActivityConfig.h"
#include "platform/Device.h"
#include "platform/PushMessaging.h"
#include "services/analytics/AdjustSDKHelper.h"
#include "services/analytics/FaceBookSDKHelper.h"
#include "services/analytics/FirebaseLog.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/GameHelper.h"
#include "shell/TuppoConfig.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr int kIdDigits = 8;
constexpr int kNicknameSuffixLength = 4;
constexpr int kFullProgress = 100;
/// Where the bar waits for the server.
constexpr int kProgressWithoutData = 80;
constexpr double kRetrySeconds = 3;
constexpr int kConfigRetries = 3;

void OnTokenReceived() {
    Log::Debug("Received Registration Token: ");
}

void OnMessageReceived(const PushData& data) {
    const auto value = [&data](const char* key) { return data.contains(key) ? data.at(key) : ""; };
    Log::Debug("Received a new message type:{} poster:{} link:{}", value("type"), value("poster"),
               value("link"));
    ZubActivityManager::Instance().OnFCMMessageReceived(data);
}

// Messages come on another thread, and long after the loading scene is gone.
void InitFireBaseMessaging() {
    PushMessaging::Get().Listen(
        [](const std::string&) { MainThread::Post(Lifetime::Forever(), OnTokenReceived); },
        [](const PushData& data) {
            // The data is copied into the task, because the task may run after this callback has
            // returned and its reference has ended.
            MainThread::Post(Lifetime::Forever(), [data] { OnMessageReceived(data); });
        });
}

}  // namespace

REGISTER_COMPONENT(Loading)

void Loading::OnStart() {
    // Found first, because the task that LoadGame starts writes to the bar.
    _processView = &Part<Slider>("_processView");
    StartTask(FirebaseLog::InitUserProperty());
    InitUserInfo();
    InitLanguage();
    LoadGame();
    LoadCountryCode();
    LoadMapData();
    LoadConfigData();
    LoadActivityConfigData();
    InitFireBaseMessaging();
}

void Loading::InitUserInfo() {
    UserProfile profile = UserDataController::Instance().GetUserInfo();
    if (!profile.unionId.empty() && !profile.id.empty()) return;
    // Without a unionId the whole profile is built anew from the device id, and its other fields
    // fall back to their defaults. With a unionId but no id, the profile is kept and only gains an
    // id.
    if (profile.unionId.empty()) {
        const std::string deviceId = Device::Get().UniqueId();
        profile = {.unionId = deviceId,
                   .nickname = "tuppo" + FirstCharacters(deviceId, kNicknameSuffixLength)};
    }
    profile.id = GameHelper::GetRandomString(kIdDigits);
    UserDataController::Instance().SetBaseUserInfo(profile);
}

void Loading::InitLanguage() {
    Localization::DeleteStoredLanguage();
}

void Loading::LoadGame() {
    AdjustSDKHelper::Instance().InitAdjustConfig();
    FaceBookSDKHelper::Instance().InitFB();
    FirebaseManager::Instance().Init();
    StartTask(StartLoading_1("HomeScene"));
}

Task Loading::StartLoading_1(std::string scene) {
    SceneLoad load(std::move(scene));
    for (int displayProgress = 0;;) {
        const float progress = load.Progress();
        // A progress of 0.5 aims at 50. From kLoaded on the aim is 100, so that the bar can fill
        // before AllowActivation, which comes only after the loop.
        const int toProgress =
            progress < SceneLoad::kLoaded ? static_cast<int>(progress * kFullProgress) : kFullProgress;
        // One point a step and one step a frame, so the bar climbs evenly even when the progress
        // jumps.
        if (displayProgress < toProgress) {
            if (displayProgress >= kProgressWithoutData && !IsAllLoaded())
                co_await Until([this] { return IsAllLoaded(); });
            _processView->SetValue(static_cast<float>(++displayProgress));
        }
        if (displayProgress == kFullProgress) break;
        co_await NextFrame();
    }
    load.AllowActivation();
}

bool Loading::IsAllLoaded() const {
    return mapDataLoaded && countryLoaded && configLoaded && activityConfigLoaded;
}

void Loading::LoadCountryCode() {
    UserDataController::Instance().GetMyCountry(
        Bind([this](const std::string& country) { OnLoadMyCountry(country); }));
}

void Loading::OnLoadMyCountry(const std::string& country) {
    // An empty country counts as a failure. It is asked for again after 3 seconds, without limit,
    // and the bar goes no further than 80 until one arrives.
    countryLoaded = !country.empty();
    if (!countryLoaded) StartTask(ReloadCountryCode());
}

Task Loading::ReloadCountryCode() {
    co_await Seconds(kRetrySeconds);
    Log::Error("Reload CountryCode !!!!!!!!!!!!!!!!!");
    LoadCountryCode();
}

void Loading::LoadMapData() {
    ZubAppConfig::Instance().LoadConfigData(Bind([this](bool loaded) { OnLoadMapEnd(loaded); }));
}

// Without the server's maps, the stored or the packaged ones serve.
void Loading::OnLoadMapEnd(bool) {
    // Set whatever the outcome, so the bar does not wait for a second attempt.
    mapDataLoaded = true;
    GameController::Instance().ParseMapData();
}

Task Loading::ReLoadMapData() {
    co_await Seconds(kRetrySeconds);
    Log::Error("Reload Map !!!!!!!!!!!!!!!!!");
    LoadMapData();
}

void Loading::LoadConfigData() {
    TuppoConfig::Instance().LoadConfigData(Bind([this](bool loaded) { OnLoadConfigEnd(loaded); }));
}

void Loading::OnLoadConfigEnd(bool loaded) {
    // Three failures lead to a retry, with the count at 0, 1 and 2. The fourth finds it at 3 and
    // falls through to the default config, after at least 9 seconds of waiting.
    if (!loaded && configLoadCount < kConfigRetries) {
        ++configLoadCount;
        StartTask(ReLoadConfigData());
        return;
    }
    configLoaded = true;
    if (!loaded) TuppoConfig::Instance().SetDefaultConfig();
}

Task Loading::ReLoadConfigData() {
    co_await Seconds(kRetrySeconds);
    Log::Error("Reload Config !!!!!!!!!!!!!!!!!");
    LoadConfigData();
}

void Loading::LoadActivityConfigData() {
    ZubActivityConfig::Instance().LoadConfigData(Bind([this](bool) { activityConfigLoaded = true; }));
}

}  // namespace tuppo
