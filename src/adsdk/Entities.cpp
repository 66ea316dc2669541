/*
 * Turns the SDK's records into one-line texts. Each method hands its pattern and optional fields
 * to Describe, which prints an absent field as nothing but keeps its label, so an unset title
 * gives "title = ,imageUrl = ".
 */
#include "adsdk/Entities.h"

#include <fmt/format.h>

namespace tuppo::ZubSDK {

namespace {

template <class... Texts>
std::string Describe(std::string_view pattern, const Texts&... texts) {
    // The pattern is a parameter, not a compile-time constant, so it needs fmt::runtime to pass
    // fmt's format check.
    return fmt::format(fmt::runtime(pattern), texts.value_or("")...);
}

}  // namespace

std::string VejdNative::toString() const {
    return Describe(" VejdNative [ placementId = {},title = {},imageUrl = {},linkUrl = {} ]", placementId,
                    title, imageUrl, linkUrl);
}

std::string VejdVideo::toString() const {
    return Describe(
        "VejdVideo [ placementId = {},title = {},iconImg = {},iconWidth = {},iconHeight = {},"
        "linkUrl = {},videoUrl = {},videoTime = {},videoWidth = {},videoHeight = {} ]",
        placementId, title, iconImg, iconWidth, iconHeight, linkUrl, videoUrl, videoTime, videoWidth,
        videoHeight);
}

std::string ZubAdRevenueEntity::ToString() const {
    // The revenue is a plain double without value_or, so it cannot go through Describe and is
    // appended afterwards.
    return Describe(
               "[ZubAdRevenueEntity ] placementId:{},source:{},adNetwork:{},sourceId:{},"
               "adNetworkUnitId:{},adFormat:{},precisionType:{},currency:{},revenue:",
               placementId, source, adNetwork, sourceId, adNetworkUnitId, adFormat, precisionType, currency) +
           fmt::to_string(revenue);
}

}  // namespace tuppo::ZubSDK
