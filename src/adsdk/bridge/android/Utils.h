/*
 * Gathers what the Android bridges need to talk to Java: the full class names, two helpers for
 * calls whose target may be missing, and the entity conversions. CallIfPresent covers a missing
 * object and CallStaticIfPresent a missing class, and both then answer with the result type's
 * default value. A caller that must tell "no" from "not there" has to check the object itself.
 */
#pragma once

#include <optional>
#include <string_view>

#include "adsdk/Entities.h"
#include "engine/base/Log.h"
#include "platform/JavaBridge.h"

/// The names of the SDK's Java classes, and the conversions between its Java entities and our records.
namespace tuppo::ZubSDK::Android::Utils {

// Nothing checks these names at compile time, so they must match the Java classes letter for
// letter, package included; a misspelt one shows only when the class is looked up at run time.
constexpr const char* kPluginClass = "com.zubtera.zubterakelvoplugin.ZubteraSDKKelvoPlugin";
constexpr const char* kAudioClass = "com.zubtera.zubterakelvoplugin.ZubAudioAd";
constexpr const char* kAudioConfigClass = "com.zubtera.zubterakelvoplugin.TritonConfigManager";
constexpr const char* kPromoClass = "com.zubtera.zubterakelvoplugin.ZubPromoAds";
constexpr const char* kTestSuiteClass = "com.zubtera.zubterakelvoplugin.TestSuiteStarter";
// The conversions to Java create objects of these two classes by name.
constexpr const char* kNativeClass = "com.vejdmira.sdk.export.entity.VejdNative";
constexpr const char* kVideoClass = "com.vejdmira.sdk.export.entity.VejdVideo";

constexpr const char* kInitListener = "com.zubtera.zubterakelvoplugin.ZubOnInitListener";
constexpr const char* kConsentListener = "com.zubtera.zubterakelvoplugin.ZubOnConsentShowListener";
constexpr const char* kRevenueListener = "com.zubtera.zubterakelvoplugin.ZubOnAdRevenueListener";
constexpr const char* kWaitListener = "com.zubtera.zubterakelvoplugin.ZubOnWaitListener";
constexpr const char* kPrivacyInitListener = "com.zubtera.zubterakelvoplugin.ZubOnPrivacyInitListener";
constexpr const char* kBannerListener = "com.zubtera.zubterakelvoplugin.ZubAdBannerListener";
constexpr const char* kNativeListener = "com.zubtera.zubterakelvoplugin.ZubAdNativeListener";
constexpr const char* kInterstitialListener = "com.zubtera.zubterakelvoplugin.ZubInterstitialListener";
constexpr const char* kRewardVideoListener = "com.zubtera.zubterakelvoplugin.ZubRewardVideoAdListener";
constexpr const char* kRewardedInterstitialListener =
    "com.zubtera.zubterakelvoplugin.ZubRewardedInterstitialAdListener";
constexpr const char* kAudioStartListener = "com.zubtera.zubterakelvoplugin.ZubAudioStartListener";
constexpr const char* kAudioShowListener = "com.zubtera.zubterakelvoplugin.ZubAudioShowListener";
constexpr const char* kPromoLoadListener = "com.zubtera.zubterakelvoplugin.PromoAdsLoadListener";

/// Calls the method; without an object nothing happens and the answer is false, empty or null.
template <class Result = void, class... Arguments>
Result CallIfPresent(const JavaRef& object, std::string_view method, const Arguments&... arguments) {
    // Result() is false for bool, 0 for a number and null for a JavaRef. For void it is a valid
    // expression of type void, so this one line also serves calls without a result.
    return object ? object->Call<Result>(method, arguments...) : Result();
}

/// The same for a static method of a class that the build may have left out.
template <class Result = void, class... Arguments>
Result CallStaticIfPresent(std::string_view className, std::string_view method,
                           const Arguments&... arguments) {
    // Only a missing class is absorbed. Any other exception from the call passes on to the caller.
    try {
        return JavaBridge::Get().CallStatic<Result>(className, method, arguments...);
    } catch (const JavaClassNotFound& missing) {
        // The warning is the only trace of the missing class, because the returned default looks
        // like an ordinary answer.
        Log::Warning(missing.what());
        return Result();
    }
}

// Each conversion gives nothing for nothing.
std::optional<VejdBanner> GetVejdBanner(const JavaRef& object);
std::optional<VejdInterstitial> GetVejdInterstitial(const JavaRef& object);
std::optional<VejdNative> GetVejdNative(const JavaRef& object);
std::optional<VejdVideo> GetVejdVideo(const JavaRef& object);
std::optional<ZubEvent> GetZubEvent(const JavaRef& object);
/// An impression without an amount has the revenue 0.
std::optional<ZubAdRevenueEntity> GetZubAdRevenueEntity(const JavaRef& object);
// These two go the other way, from record to Java, and return null for an empty record.
JavaRef GetVejNativeJavaObject(const std::optional<VejdNative>& native);
JavaRef GetVejdVideoJavaObject(const std::optional<VejdVideo>& video);

}  // namespace tuppo::ZubSDK::Android::Utils
