/*
 * Brings remote values into the fields of `Constant` through a chain of callbacks. `Init` sets the
 * defaults, then the dependencies are checked, the ads started, and the values fetched and
 * activated; each step starts from the answer to the one before. The fields are filled twice,
 * after the fetch and again after the activation. A failed fetch does not break the chain, but
 * missing dependencies do. Events named "rc_config_case" mark the start, the end of the fetch and
 * the activation.
 */
#include <fmt/format.h>

#include "adsdk/policy/AdsController.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "platform/Device.h"
#include "platform/RemoteValues.h"
#include "platform/Settings.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/Constant.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr const char* kStageEvent = "rc_config_case";

/// A remote key, its default, and the field of Constant that it fills.
template <class T>
struct RemoteField {
    const char* key;
    const char* fallback;
    // A reference, so code can assign the field through a row that is itself const.
    T& field;
};

// To add a switch, add a row: both the defaults and the copying loop over this table. `StatusText`
// lists its values by hand and needs its own change.
constexpr RemoteField<bool> kSwitches[] = {
    {"showAd_SuccesstoHomePage", "0", Constant::ShowAdSuccessToHomePage},
    {"showAd_QuiteGame", "1", Constant::ShowAdQuiteGame},
    {"showAd_FailtoHomePage", "1", Constant::ShowAdFailToHomePage},
    {"showAd_FailtoTryAgain", "1", Constant::ShowAdFailToTryAgain},
};
constexpr RemoteField<std::int64_t> kCounts[] = {
    {"Sum_QuiteGame", "2", Constant::SumQuiteGame},
    {"Sum_FailtoHomePage", "2", Constant::SumFailToHomePage},
    {"Sum_FailtoTryAgain", "2", Constant::SumFailToTryAgain},
    {"ShowNoAdsGameFailCount", "5", Constant::ShowNoAdsGameFailCount},
    {"ShowNoAdsVideoCount", "5", Constant::ShowNoAdsVideoCount},
};
// Kept out of `kCounts` because it is copied after the activation alone, not after the fetch.
constexpr RemoteField<std::int64_t> kAdTest = {"ShowAdTest", "0", Constant::ShowAdTest};

RemoteValues::Values Defaults() {
    RemoteValues::Values defaults = {{kAdTest.key, kAdTest.fallback}};
    for (const auto& each : kSwitches) defaults[each.key] = each.fallback;
    for (const auto& each : kCounts) defaults[each.key] = each.fallback;

    // The game never reads these back; they are there for the ad SDK.
    const Settings& settings = Settings::Current();
    // Adds three entries for one placement. The id "sample-banner" gives "source_sample-banner",
    // "app_id_sample-banner" and "adunit_id_sample-banner".
    const auto addMediation = [&](const std::string& placementId, const std::string& unitId) {
        defaults["source_" + placementId] = "AppLovin";
        defaults["app_id_" + placementId] = settings.mediationSdkKey;
        defaults["adunit_id_" + placementId] = unitId;
    };
    addMediation(settings.rewardedPlacementId, settings.mediationRewardedUnitId);
    addMediation(settings.interstitialPlacementId, settings.mediationInterstitialUnitId);
    addMediation(settings.bannerAdUnitId, settings.mediationBannerUnitId);
    return defaults;
}

// Spaces around the number are allowed: " 3 " sets the field to 3. Text that is no integer, such
// as "abc", is logged and leaves the field at its earlier value.
void CopyCount(const RemoteField<std::int64_t>& count) {
    const std::string text = RemoteValues::Get().GetText(count.key);
    if (const auto value = ParseLong(Trim(text))) {
        count.field = *value;
    } else {
        Log::Warning("The remote \"{}\" is not an integer: \"{}\"", count.key, text);
    }
}

void CopyAdValues() {
    // Only the exact text "1" switches a field on. "0", "true", an empty text and "1" with a space
    // beside it all switch it off.
    for (const auto& each : kSwitches) each.field = RemoteValues::Get().GetText(each.key) == "1";
    for (const auto& each : kCounts) CopyCount(each);
}

// Clears the three daily counters and returns true when the stored date is not today's. The test
// is for equality, so a clock that was set back clears them too.
bool ResetCountersOnANewDay() {
    const std::string today = DateTime::Now().Format("yyyy/MM/dd");
    if (Prefs::GetString(Constant::AdCountResetDate) == today) return false;
    for (const char* key : {Constant::GiveUpCount, Constant::FailCount, Constant::TryAgainCount})
        Prefs::SetInt(key, 0);
    // Stored after the counters are cleared, so that a date on record means that day's reset was
    // done.
    Stored::SetText(Constant::AdCountResetDate, today);
    return true;
}

// The nine status values follow the order of the arguments, not of the tables, with a count after
// its switch. With the default values they read off, on, 2, on, 2, on, 2, 5, 5.
std::string StatusText(bool succeeded, bool wasReset) {
    return fmt::format("result:{},status:{},{},{},{},{},{},{},{},{}.reset:{}", BoolText(succeeded),
                       BoolText(Constant::ShowAdSuccessToHomePage), BoolText(Constant::ShowAdQuiteGame),
                       Constant::SumQuiteGame, BoolText(Constant::ShowAdFailToHomePage),
                       Constant::SumFailToHomePage, BoolText(Constant::ShowAdFailToTryAgain),
                       Constant::SumFailToTryAgain, Constant::ShowNoAdsGameFailCount,
                       Constant::ShowNoAdsVideoCount, BoolText(wasReset));
}

}  // namespace

void FirebaseManager::Init() {
    Log::Debug("FirebaseManager Init");
    InitRemoteConfig();
}

void FirebaseManager::InitRemoteConfig() {
    RemoteValues::Get().SetDefaults(Defaults(), [this] { InitFirebase(); });
}

void FirebaseManager::InitFirebase() {
    Analytics::Get().CheckDependencies([this](DependencyStatus status) {
        dependencyStatus = status;
        // Ends the chain here: no ads are started and nothing is fetched, so the fields of
        // `Constant` keep what they hold.
        if (status != DependencyStatus::Available) {
            Log::Error("Could not resolve all {} dependencies: {}", Analytics::Get().Name(), Name(status));
            return;
        }
        // Comes before the fetch, so the ads do not wait for the network.
        AdsController::Instance().InitAdsData(/*debugMode=*/false, /*isTestMode=*/false);
        FetchRemoteConfigData();
    });
}

void FirebaseManager::FetchRemoteConfigData() {
    UploadFirebase(kStageEvent, {{"case_step", "start"}});
    RemoteValues::Get().Fetch(std::chrono::seconds(0), [this](bool succeeded) { OnFetched(succeeded); });
}

// Runs after a failed fetch as well; `succeeded` goes into the reports and decides nothing else.
void FirebaseManager::OnFetched(bool succeeded) {
    CopyAdValues();
    const bool wasReset = ResetCountersOnANewDay();
    UploadFirebase(kStageEvent, {{"case_step", "end"}, {"case_status", StatusText(succeeded, wasReset)}});
    // `wasReset` is carried along because asking again would normally give false, the date having
    // just been stored.
    RemoteValues::Get().Activate([this, succeeded, wasReset] { OnActivated(succeeded, wasReset); });
    Log::Debug("Fetch RemoteConfig Sucess !!");
}

void FirebaseManager::OnActivated(bool succeeded, bool wasReset) {
    Log::Debug("Fetch Active Sucess !!");
    // Copies again, since activation can change what `GetText` returns.
    CopyAdValues();
    CopyCount(kAdTest);
    const std::string status = fmt::format("{}.net:{}.test:{}", StatusText(succeeded, wasReset),
                                           Name(Device::Get().Reachability()), Constant::ShowAdTest);
    UploadFirebase(kStageEvent, {{"case_step", "active"}, {"case_status", status}});
}

}  // namespace tuppo
