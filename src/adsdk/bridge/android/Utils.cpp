/*
 * Copies ad entities between Java objects and the C++ records, one property at a time, through the
 * Java getters and setters. Most properties are text and go through Read; ratings, event codes and
 * revenue are fetched with their own types. Videos are converted in both directions from one
 * shared table, while the other entities spell out their properties. Every conversion first checks
 * for a missing source and returns an empty result, so the calls after that check can rely on the
 * object.
 */
#include "adsdk/bridge/android/Utils.h"

namespace tuppo::ZubSDK::Android::Utils {

namespace {

/// The video's properties as Java spells them after "get" and "set".
constexpr std::pair<const char*, EntityText VejdVideo::*> kVideoProperties[] = {
    {"AdId", &VejdVideo::adId},
    {"PlacementId", &VejdVideo::placementId},
    {"LocalCacheUrl", &VejdVideo::localCacheUrl},
    {"Title", &VejdVideo::title},
    {"IconImg", &VejdVideo::iconImg},
    {"IconWidth", &VejdVideo::iconWidth},
    {"IconHeight", &VejdVideo::iconHeight},
    {"LinkUrl", &VejdVideo::linkUrl},
    {"VideoTime", &VejdVideo::videoTime},
    {"VideoWidth", &VejdVideo::videoWidth},
    {"VideoHeight", &VejdVideo::videoHeight},
    {"VideoUrl", &VejdVideo::videoUrl},
};

// Fetches the value as a JavaString, which then converts to the record's text type. The object
// must not be null, as there is no check here.
EntityText Read(const JavaRef& object, std::string_view getter) {
    return object->Call<JavaString>(getter);
}

}  // namespace

std::optional<VejdBanner> GetVejdBanner(const JavaRef& object) {
    if (!object) return std::nullopt;
    VejdBanner banner;
    banner.setPlacementId(Read(object, "getPlacementId"));
    banner.setAdId(Read(object, "getAdId"));
    return banner;
}

// The ad id is the one property carried over for interstitials.
std::optional<VejdInterstitial> GetVejdInterstitial(const JavaRef& object) {
    if (!object) return std::nullopt;
    VejdInterstitial interstitial;
    interstitial.setAdId(Read(object, "getAdId"));
    return interstitial;
}

std::optional<VejdNative> GetVejdNative(const JavaRef& object) {
    if (!object) return std::nullopt;
    VejdNative native;
    native.setAdId(Read(object, "getAdId"));
    native.setDesc(Read(object, "getDesc"));
    native.setIconUrl(Read(object, "getIconUrl"));
    native.setLinkUrl(Read(object, "getLinkUrl"));
    native.setImageUrl(Read(object, "getImageUrl"));
    native.setPlacementId(Read(object, "getPlacementId"));
    // The rating is a float in Java, so it cannot go through Read, which asks for a string.
    native.setRating(object->Call<float>("getRating"));
    native.setTitle(Read(object, "getTitle"));
    return native;
}

std::optional<VejdVideo> GetVejdVideo(const JavaRef& object) {
    if (!object) return std::nullopt;
    VejdVideo video;
    // The prefix and the table's name form the getter: "AdId" becomes "getAdId" and fills adId. A
    // new row in the table therefore needs both a getter and a setter of that name in the Java
    // class, because GetVejdVideoJavaObject walks the same table.
    for (const auto& [name, field] : kVideoProperties) video.*field = Read(object, std::string("get") + name);
    return video;
}

std::optional<ZubEvent> GetZubEvent(const JavaRef& object) {
    if (!object) return std::nullopt;
    ZubEvent event;
    event.setAdId(Read(object, "getAdId"));
    // The code is a number in Java and is read as an int, unlike the two texts around it.
    event.setCode(object->Call<int>("getCode"));
    event.setMessage(Read(object, "getMessage"));
    return event;
}

std::optional<ZubAdRevenueEntity> GetZubAdRevenueEntity(const JavaRef& object) {
    if (!object) return std::nullopt;
    ZubAdRevenueEntity entity;
    entity.setPlacementId(Read(object, "getPlacementId"));
    // Java's names differ from the record's here: the network source becomes the source, while the
    // real source's name and id become the ad network and its unit id.
    entity.setSource(Read(object, "getNetworkSourceName"));
    entity.setAdNetwork(Read(object, "getRealSourceName"));
    entity.setSourceId(Read(object, "getSourceId"));
    entity.setAdNetworkUnitId(Read(object, "getRealSourceId"));
    entity.setAdFormat(Read(object, "getAdFormat"));
    entity.setPrecisionType(Read(object, "getPrecisionType"));
    entity.setCurrency(Read(object, "getCurrency"));
    // Java returns the amount as an object, so it takes a second call to unwrap it. If that object
    // is null, CallIfPresent returns double(), which is 0.
    entity.setRevenue(CallIfPresent<double>(object->Call<JavaRef>("getRevenue"), "doubleValue"));
    return entity;
}

JavaRef GetVejNativeJavaObject(const std::optional<VejdNative>& native) {
    if (!native) return nullptr;
    // The Java object starts out newly made, and the setters below then fill it from the record.
    JavaRef object = JavaBridge::Get().NewObject(kNativeClass);
    object->Call("setDesc", native->getDesc());
    object->Call("setRating", native->getRating());
    object->Call("setIconUrl", native->getIconUrl());
    object->Call("setPlacementId", native->getPlacementId());
    object->Call("setTitle", native->getTitle());
    object->Call("setImageUrl", native->getImageUrl());
    object->Call("setLinkUrl", native->getLinkUrl());
    return object;
}

JavaRef GetVejdVideoJavaObject(const std::optional<VejdVideo>& video) {
    if (!video) return nullptr;
    JavaRef object = JavaBridge::Get().NewObject(kVideoClass);
    // The dereference binds before the member pointer, so this reads (*video).*field. For the row
    // "Title" the call is setTitle with the video's title.
    for (const auto& [name, field] : kVideoProperties) object->Call(std::string("set") + name, *video.*field);
    return object;
}

}  // namespace tuppo::ZubSDK::Android::Utils
