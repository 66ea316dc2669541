#pragma once

#include <optional>
#include <string>

#include "engine/base/Record.h"

/// Declares a field of an entity with its pair of accessors.
#define ZUB_PROPERTY(Type, field, getter, setter) \
    Type field{};                                 \
    const Type& getter() const {                  \
        return field;                             \
    }                                             \
    void setter(Type value) {                     \
        field = std::move(value);                 \
    }

namespace tuppo::ZubSDK {

/// An entity's text, which is absent until it is set.
using EntityText = std::optional<std::string>;

/// What every record of the SDK has.
struct AdBase {
    ZUB_PROPERTY(EntityText, adId, getAdId, setAdId)
};

/// A banner that has loaded.
struct VejdBanner : AdBase {
    ZUB_PROPERTY(EntityText, placementId, getPlacementId, setPlacementId)
};

/// An interstitial that has loaded.
struct VejdInterstitial : AdBase {};

/// The content of a native ad.
struct VejdNative : AdBase {
    ZUB_PROPERTY(EntityText, placementId, getPlacementId, setPlacementId)
    ZUB_PROPERTY(EntityText, title, getTitle, setTitle)
    ZUB_PROPERTY(EntityText, imageUrl, getImageUrl, setImageUrl)
    ZUB_PROPERTY(EntityText, linkUrl, getLinkUrl, setLinkUrl)
    ZUB_PROPERTY(EntityText, iconUrl, getIconUrl, setIconUrl)
    ZUB_PROPERTY(EntityText, desc, getDesc, setDesc)
    ZUB_PROPERTY(float, rating, getRating, setRating)

    std::string toString() const;
};

/// A rewarded video or rewarded interstitial that has loaded.
struct VejdVideo : AdBase {
    ZUB_PROPERTY(EntityText, placementId, getPlacementId, setPlacementId)
    ZUB_PROPERTY(EntityText, title, getTitle, setTitle)
    ZUB_PROPERTY(EntityText, iconImg, getIconImg, setIconImg)
    ZUB_PROPERTY(EntityText, iconWidth, getIconWidth, setIconWidth)
    ZUB_PROPERTY(EntityText, iconHeight, getIconHeight, setIconHeight)
    ZUB_PROPERTY(EntityText, linkUrl, getLinkUrl, setLinkUrl)
    ZUB_PROPERTY(EntityText, videoUrl, getVideoUrl, setVideoUrl)
    ZUB_PROPERTY(EntityText, videoTime, getVideoTime, setVideoTime)
    ZUB_PROPERTY(EntityText, videoWidth, getVideoWidth, setVideoWidth)
    ZUB_PROPERTY(EntityText, videoHeight, getVideoHeight, setVideoHeight)
    ZUB_PROPERTY(EntityText, localCacheUrl, getLocalCacheUrl, setLocalCacheUrl)

    std::string toString() const;
};

/// What one paid impression earned.
struct ZubAdRevenueEntity : AdBase {
    ZUB_PROPERTY(EntityText, placementId, getPlacementId, setPlacementId)
    ZUB_PROPERTY(EntityText, source, getSource, setSource)
    ZUB_PROPERTY(EntityText, adNetwork, getAdNetwork, setAdNetwork)
    ZUB_PROPERTY(EntityText, sourceId, getSourceId, setSourceId)
    ZUB_PROPERTY(EntityText, adNetworkUnitId, getAdNetwrokUnitId, setAdNetworkUnitId)
    ZUB_PROPERTY(EntityText, adFormat, getAdFormat, setAdFormat)
    ZUB_PROPERTY(EntityText, precisionType, getPrecisionType, setPrecisionType)
    ZUB_PROPERTY(EntityText, currency, getCurrency, setCurrency)
    ZUB_PROPERTY(double, revenue, getRevenue, setRevenue)
    RECORD_FIELDS(adId, placementId, source, adNetwork, sourceId, adNetworkUnitId, adFormat, precisionType,
                  currency, revenue)

    std::string ToString() const;
};

/// The outcome of a request for a native ad; code 0 is success.
struct ZubEvent : AdBase {
    ZUB_PROPERTY(int, code, getCode, setCode)
    ZUB_PROPERTY(EntityText, message, getMessage, setMessage)
};

}  // namespace tuppo::ZubSDK
