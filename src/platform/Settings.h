/*
 * Gathers a build's configuration into one plain record that the rest of the program reads through
 * `Current()`. Strings without a default start empty, and both log switches start off. `Current()`
 * returns a mutable reference to one shared object, so whoever fills it changes what later readers
 * see. AdjustSDKHelper keeps references to some of these strings, so new values have to be
 * assigned into this object.
 */
#pragma once

#include <string>

#include "engine/base/Record.h"

namespace tuppo {

/// The addresses, keys, tokens and ids that come with a build. docs/settings.md explains each.
struct Settings {
    /// The settings in force. The program fills them once, before the game starts.
    static Settings& Current();

    std::string gameServerUrl;
    std::string appKey;
    std::string appSecret;

    std::string activityHost;
    std::string activityGrayHost;
    std::string activityOfflineHost;
    std::string activityAppId;
    std::string activitySignKey;
    std::string activityAesKey;
    std::string activityFixedRequest;
    std::string aesIv;
    std::string rsaPrivateKey;
    std::string rsaPublicKey;
    std::string adDataServiceUrl;

    std::string shareUrl;
    std::string chatUrl;
    std::string termsUrl;
    std::string privacyUrl;

    // AdjustSDKHelper binds references to these seven tokens, from here to
    // `attributionOneHourToken`, so renaming or retyping one must be matched there.
    std::string attributionAppToken = "sample-app";
    std::string attributionLevel2Token = "level2";
    std::string attributionVideoRewardsToken = "videos";
    std::string attributionAdRevenueToken = "income";
    std::string attributionDayTwoToken = "daytwo";
    std::string attributionHalfHourToken = "30mins";
    std::string attributionOneHourToken = "60mins";
    std::string socialAppId = "sample-app";

    std::string adApiTokenAndroid;
    std::string adAppKeyAndroid;
    std::string adApiTokenIos;
    std::string adAppKeyIos;
    // The remote defaults use this id, `interstitialPlacementId` and `bannerAdUnitId` as key
    // endings, so "sample-rewarded" yields "source_sample-rewarded". The three must differ, or one
    // placement's entries would replace another's.
    std::string rewardedPlacementId = "sample-rewarded";
    std::string rewardedRewardCode;
    std::string interstitialPlacementId = "sample-interstitial";
    std::string bannerAdUnitId = "sample-banner";
    // Repeated in the remote defaults under each of the three placements, next to the unit id that
    // belongs to it.
    std::string mediationSdkKey;
    std::string mediationRewardedUnitId;
    std::string mediationInterstitialUnitId;
    std::string mediationBannerUnitId;
    std::string promoSampleVideoUrl = "https://pelltuppo.example/sample-promo.mp4";
    std::string promoPageUrl = "https://pelltuppo.example/";

    bool logConsole = false;
    bool verboseLog = false;

    // Names all the fields above, in the same order. A field added to the struct needs its entry
    // here too.
    RECORD_FIELDS(gameServerUrl, appKey, appSecret, activityHost, activityGrayHost, activityOfflineHost,
                  activityAppId, activitySignKey, activityAesKey, activityFixedRequest, aesIv, rsaPrivateKey,
                  rsaPublicKey, adDataServiceUrl, shareUrl, chatUrl, termsUrl, privacyUrl,
                  attributionAppToken, attributionLevel2Token, attributionVideoRewardsToken,
                  attributionAdRevenueToken, attributionDayTwoToken, attributionHalfHourToken,
                  attributionOneHourToken, socialAppId, adApiTokenAndroid, adAppKeyAndroid, adApiTokenIos,
                  adAppKeyIos, rewardedPlacementId, rewardedRewardCode, interstitialPlacementId,
                  bannerAdUnitId, mediationSdkKey, mediationRewardedUnitId, mediationInterstitialUnitId,
                  mediationBannerUnitId, promoSampleVideoUrl, promoPageUrl, logConsole, verboseLog)
};

}  // namespace tuppo
