/*
 * Drives one banner through a bridge object and repeats the bridge's events as its own. Both
 * public constructors build the Android bridge and delegate to the private one, which wires the
 * events before a caller can ask for a load. From then on each operation writes a log line and
 * goes to the same bridge.
 */
#include "adsdk/ZubBannerView.h"

#include <fmt/format.h>

#include "adsdk/bridge/android/BannerView.h"

namespace tuppo::ZubSDK {

// The number of integers picks the overload: two are a point, three are a position with offsets.
// The number in the log line tells which one ran.
ZubBannerView::ZubBannerView(const std::string& adUnitID, AdSize size, int x, int y)
    : ZubBannerView(std::make_shared<Android::BannerView>(adUnitID, size, x, y),
                    "ZubBannerView Constructor 1") {}

ZubBannerView::ZubBannerView(const std::string& adUnitID, AdSize size, int bannerPos, int offsetX,
                             int offsetY)
    : ZubBannerView(std::make_shared<Android::BannerView>(adUnitID, size, bannerPos, offsetX, offsetY),
                    "ZubBannerView Constructor 2") {}

// The parameter is moved into `client`, so the body has to use the member; `bridge` is empty by
// then.
ZubBannerView::ZubBannerView(std::shared_ptr<IZubBannerAd> bridge, const char* line)
    : client(std::move(bridge)) {
    relay.Forward(client->OnAdClick, OnAdClick, "Banner OnAdClick");
    // The pattern's two places take the error's code and message, in that order.
    relay.Forward(client->OnAdError, OnAdError, "Banner OnAdError. code:{0}, msg:{1}");
    relay.Forward(client->OnAdImpression, OnAdImpression, "Banner OnAdImpression");
    relay.Forward(client->OnAdLoaded, OnAdLoaded, "Banner OnAdLoaded");
    ZubUtil::Log(line);
}

void ZubBannerView::LoadAd() {
    ZubUtil::Log("Banner LoadAd");
    client->LoadAd();
}

void ZubBannerView::LoadFixedBannerAd() {
    ZubUtil::Log("Banner LoadFixedBannerAd");
    client->LoadFixedBannerAd();
}

void ZubBannerView::LoadCachedBannerAd() {
    ZubUtil::Log("Banner LoadCachedBannerAd");
    client->LoadCachedBannerAd();
}

bool ZubBannerView::IsBannerAdAvailable() {
    return ZubUtil::LogAnswer("Banner IsBannerAdAvailable:", client->IsBannerAdAvailable());
}

void ZubBannerView::ShowBannerAd() {
    ZubUtil::Log("Banner ShowBannerAd");
    client->ShowBannerAd();
}

void ZubBannerView::HideAd() {
    ZubUtil::Log("Banner HideAd");
    client->HideAd();
}

float ZubBannerView::GetBannerYPosInPixel() {
    // Read once into a local, so the logged and the returned value are the same reading.
    const float y = client->GetBannerYPosInPixel();
    ZubUtil::Log(fmt::format("Banner GetBannerYPosInPixel:{0}", y));
    return y;
}

void ZubBannerView::AddTestAreaAtBottom() {
    ZubUtil::Log("Banner AddTestAreaAtBottom");
    client->AddTestAreaAtBottom();
}

}  // namespace tuppo::ZubSDK
