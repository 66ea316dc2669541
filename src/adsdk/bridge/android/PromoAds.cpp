/*
 * Fetches promotion videos from a Java object and keeps the last one in cur_ad. The click,
 * impression, info, url and title calls act on that ad and ignore their placement argument, so
 * GetPromoAd or CacheCurAd must come first, and again on a change of placement.
 */
#include "adsdk/bridge/android/PromoAds.h"

#include "adsdk/bridge/android/CallbackProxies.h"
#include "adsdk/bridge/android/Utils.h"
#include "engine/base/Strings.h"

namespace tuppo::ZubSDK::Android {

using Utils::CallIfPresent;

PromoAds::PromoAds() : java_obj(Utils::CallStaticIfPresent<JavaRef>(Utils::kPromoClass, "getInstance")) {}

void PromoAds::Load(const std::string& placementId, SuccessCallback success, FailureCallback failed) {
    // The empty middle callback is the one for adsCached, which this bridge does not report.
    CallIfPresent(java_obj, "loadPromoAds", placementId,
                  std::make_shared<PromoAdsLoadProxy>(std::move(success), nullptr, std::move(failed)));
}

bool PromoAds::IsAvailable(const std::string& placementId) {
    return CallIfPresent<bool>(java_obj, "isAvailable", placementId);
}

JavaRef PromoAds::GetPromoAd(const std::string& placementId) {
    // Set first, because GetCurAdInfo reads cur_ad.
    cur_ad = CallIfPresent<JavaRef>(java_obj, "getPromoAd", placementId);
    // A phone's log cuts long lines short, so the text goes out in halves.
    const std::u32string info = DecodeUtf8(GetCurAdInfo(placementId));
    if (!info.empty()) {
        // Cut by code point, so no UTF-8 character is split: 5 characters go out as 2 and 3.
        Log::Debug(EncodeUtf8(info.substr(0, info.size() / 2)));
        Log::Debug(EncodeUtf8(info.substr(info.size() / 2)));
    }
    return cur_ad;
}

void PromoAds::CacheCurAd(const std::string& placementId) {
    // Without the Java object no event is raised; otherwise it is raised whatever GetPromoAd
    // returned.
    if (!java_obj) return;
    GetPromoAd(placementId);
    OnAdFetcedEvent.Raise(GetCurAdInfo(placementId), placementId);
}

void PromoAds::ClickAd(const std::string&) {
    CallIfPresent(java_obj, "adClick", cur_ad);
}

void PromoAds::TrackImpression(const std::string&) {
    CallIfPresent(java_obj, "adImpression", cur_ad);
}

std::string PromoAds::GetCurAdInfo(const std::string&) {
    return CallIfPresent<std::string>(java_obj, "adInfo", cur_ad);
}

std::string PromoAds::VideoUrl(const std::string&) {
    return CallIfPresent<std::string>(java_obj, "getUrl", cur_ad);
}

std::string PromoAds::Title(const std::string&) {
    return CallIfPresent<std::string>(java_obj, "getAdName", cur_ad);
}

}  // namespace tuppo::ZubSDK::Android
