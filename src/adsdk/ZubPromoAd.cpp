/*
 * Serves promotion videos by placement through an Android client that each facade owns alone. Load
 * is answered through two callbacks, while CacheCurAd is answered by the client's fetch event,
 * which OnAdLoaded turns into OnAdCached. After that the caller can read the title, address and
 * info, and reports what became of the ad with WillShow, TrackImpression, Click or FailedShow.
 */
#include "adsdk/ZubPromoAd.h"

#include <fmt/format.h>

#include "adsdk/OnMainThread.h"
#include "adsdk/ZubUtil.h"
#include "adsdk/bridge/android/PromoAds.h"

namespace tuppo::ZubSDK {

ZubPromoAd::ZubPromoAd() : client(std::make_unique<Android::PromoAds>()) {
    // The second string is the placement id; the first is not used. The handler changes no thread
    // itself, so OnAdLoaded starts on the thread that raises the event.
    client->OnAdFetcedEvent.Subscribe(*this,
                                      [this](const std::string&, const std::string& id) { OnAdLoaded(id); });
}

std::unique_ptr<ZubPromoAd> ZubPromoAd::GetAd() {
    return std::unique_ptr<ZubPromoAd>(new ZubPromoAd);
}

void ZubPromoAd::Load(const std::string& placementId) {
    ZubUtil::Log("Start Load Promo " + placementId);
    // The id is captured by value, because the parameter is a reference that may be gone when the
    // answer comes. It serves the log only: the load events do not say which placement they belong
    // to.
    const SuccessCallback success = Bind([this, placementId] {
        ZubUtil::Log("Promo load successfully. " + placementId);
        OnLoadSuccess.Raise();
    });
    const FailureCallback failed = Bind([this, placementId](int code, const std::string& message) {
        ZubUtil::Log(fmt::format("Promo load failed. {0}, code: {1}, msg: {2}", placementId, code, message));
        OnLoadFailed.Raise(code, message);
    });
    // OnMainThread is the outer wrapper, so the bound body, with its logging and raising, runs on
    // the main thread.
    client->Load(placementId, OnMainThread(success), OnMainThread(failed));
}

// Reads and logs the info on the calling thread and hands only the raising to the main thread. A
// direct call also raises OnAdCached, though it takes no new ad.
void ZubPromoAd::OnAdLoaded(const std::string& placementId) {
    ZubUtil::Log(placementId + " OnAdFetched. info:" + client->GetCurAdInfo(placementId));
    ThreadUtil::RunOnMainThread(Bind([this, placementId] { OnAdCached.Raise(placementId); }));
}

void ZubPromoAd::CacheCurAd(const std::string& placementId) {
    ZubUtil::Log("Start Cache Promo " + placementId);
    client->CacheCurAd(placementId);
}

bool ZubPromoAd::IsAvailable(const std::string& placementId) {
    return ZubUtil::LogAnswer(placementId + " Is Available: ", client->IsAvailable(placementId));
}

void ZubPromoAd::TrackImpression(const std::string& placementId) {
    ZubUtil::Log(placementId + " Promo TrackImpression");
    client->TrackImpression(placementId);
}

void ZubPromoAd::Click(const std::string& placementId) {
    ZubUtil::Log(placementId + " Promo clicked");
    client->ClickAd(placementId);
}

std::string ZubPromoAd::Title(const std::string& placementId) {
    std::string title = client->Title(placementId);
    ZubUtil::Log("Title: " + title);
    return title;
}

std::string ZubPromoAd::VideoUrl(const std::string& placementId) {
    std::string url = client->VideoUrl(placementId);
    ZubUtil::Log("Url: " + url);
    return url;
}

std::string ZubPromoAd::Info(const std::string& placementId) {
    std::string info = client->GetCurAdInfo(placementId);
    ZubUtil::Log(placementId + " info: " + info);
    return info;
}

// Only informs the client. The facade has no view of its own, so playing the video is the caller's
// work, and FailedShow is the report for when that does not succeed.
void ZubPromoAd::WillShow(const std::string& placementId) {
    ZubUtil::Log(placementId + " will show");
    client->WillShow(placementId);
}

void ZubPromoAd::FailedShow(const std::string& placementId, const std::string& errorMsg) {
    ZubUtil::Log(placementId + " failed show. msg: " + errorMsg);
    client->FailedShow(placementId, errorMsg);
}

}  // namespace tuppo::ZubSDK
