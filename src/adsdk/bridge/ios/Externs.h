#pragma once

#include <cstdint>

/// The C types of the entry points that an iOS build hands to the native SDK. Any text may be null.
namespace tuppo::ZubSDK::iOS::Externs {

using ZubAdRevenueListener = void (*)(const char* json);
using ZubInitSuccessListener = void (*)();
using ZubInitFailedListener = void (*)(int code, const char* message);
using ZubConsentShowSuccess = void (*)();
using ZubConsentShowFailed = void (*)(int code, const char* message);

using ZubOnBannerAdImpression = void (*)(std::int64_t handle);
using ZubOnBannerAdClick = void (*)(std::int64_t handle);
using ZubOnBannerAdError = void (*)(std::int64_t handle, int code, const char* message);
using ZubOnBannerAdLoaded = void (*)(std::int64_t handle, const char* placementId);

using ZubOnInterstitialLoadSuccess = void (*)(const char* adId);
using ZubOnInterstitialLoadFailed = void (*)(int code, const char* message);
using ZubOnInterstitialClose = void (*)();
using ZubOnInterstitialClick = void (*)();
using ZubOnInterstitialError = void (*)(int code, const char* message);
using ZubOnInterstitialImpression = void (*)();

using ZubOnLoadFailed = void (*)(int code, const char* message);
using ZubOnLoadSuccess = void (*)(const char* placementId);
using ZubOnRewardedVideoStart = void (*)();
using ZubOnRewardedVideoPlaying = void (*)();
using ZubOnRewardedVideoClose = void (*)();
using ZubOnRewardedVideoFinish = void (*)();
using ZubOnRewardedVideoClick = void (*)();
using ZubOnRewardedVideoRewarded = void (*)(const char* amount);
using ZubOnRewardedVideoError = void (*)(int code, const char* message);

}  // namespace tuppo::ZubSDK::iOS::Externs
