#include "app/Session.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/base/AppInfo.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Prefs.h"
#include "engine/template/Templates.h"
#include "engine/text/Localization.h"
#include "platform/Settings.h"
#include "standins/adsdk/FlipBookVideo.h"
#include "standins/adsdk/LocalJavaBridge.h"
#include "standins/device/LocalAnalytics.h"
#include "standins/device/LocalAttribution.h"
#include "standins/device/LocalBrowser.h"
#include "standins/device/LocalClipboard.h"
#include "standins/device/LocalDevice.h"
#include "standins/device/LocalPushMessaging.h"
#include "standins/device/LocalRemoteValues.h"
#include "standins/device/LocalReviewPrompt.h"
#include "standins/device/LocalShareSheet.h"
#include "standins/device/LocalSocial.h"
#include "standins/device/LocalWebView.h"
#include "standins/server/StandInServer.h"

namespace tuppo {
namespace {

// Parses into the shared Settings object. A missing file and bad JSON both become a runtime_error
// that names the file.
void ReadSettings(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read the settings file " + file.string());
    try {
        ReadField(ParseJson(*text), Settings::Current());
    } catch (const JsonError& error) {
        throw std::runtime_error(
            fmt::format("the settings file {} is faulty: {}", file.string(), error.what()));
    }
}

void OpenDataFolder(const std::filesystem::path& folder) {
    // The store reports a folder that cannot be made.
    std::error_code error;
    // True only when a folder was really made, so a folder that already exists keeps the
    // permissions its owner gave it.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    AppInfo::SetDataFolder(folder);
    Prefs::Open(folder / "prefs.sqlite");
}

}  // namespace

Session::Session(const Options& options, const standins::Scenario& scenario) {
    Settings& settings = Settings::Current();
    if (!options.settingsFile.empty()) ReadSettings(options.settingsFile);
    if (settings.verboseLog) Log::SetVerbose(true);
    OpenDataFolder(options.dataDir);
    // An empty address means that this run brings its own server, whose client settings are then
    // read over the current ones.
    if (settings.gameServerUrl.empty()) {
        server = std::make_unique<standins::StandInServer>(
            standins::StandInServer::Options{options.dataDir / "server", scenario});
        ReadField(server->ClientSettings(), settings);
    }
    InstallStandIns(options, scenario);
    // Needs the Device that InstallStandIns has just put in place.
    Localization::SetDeviceCulture(Device::Get().CultureName());
}

// The body runs before the members are destroyed, so the local server still exists while the
// engine shuts down.
Session::~Session() {
    Engine::Shutdown();
}

void Session::InstallStandIns(const Options& options, const standins::Scenario& scenario) {
    using namespace standins;
    Device::Install<LocalDevice>(options.language);
    Analytics::Install<LocalAnalytics>(scenario.analyticsAvailable);
    RemoteValues::Install<LocalRemoteValues>(scenario.remoteValues);
    // Kept without ownership, for Push() to hand out.
    push = &PushMessaging::Install<LocalPushMessaging>();
    Attribution::Install<LocalAttribution>();
    Social::Install<LocalSocial>();
    WebViews::Install<LocalWebViews>();
    Browser::Install<LocalBrowser>();
    Clipboard::Install<LocalClipboard>();
    ReviewPrompt::Install<LocalReviewPrompt>();
    JavaBridge::Install<LocalJavaBridge>(scenario.ads);
    Video::Install<FlipBookVideo>();
    ShareSheet::Install<LocalShareSheet>();
}

void Session::TuneAllocator() {
    // Left to itself, the allocator learns from the first large picture to keep such blocks when they are
    // freed, once for each thread that decodes one, and the memory of pictures dropped from the cache stays.
    constexpr int kLargeBlockBytes = 1 << 20;
    // Setting the threshold by hand also turns off glibc's own adjustment of it. A 1024 x 1024
    // picture at 4 bytes a pixel takes 4 MiB, well above this 1 MiB, so it gets a mapping of its
    // own that is unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void Session::Start() {
    if (Settings::Current().logConsole) Templates::Instantiate("Prefabs/GameUILog", Scenes::Stage());
    Scenes::Load(kFirstScene);
}

}  // namespace tuppo
