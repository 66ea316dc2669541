/*
 * Sends a banner's calls to the shared plugin. Loads and shows give it a new listener proxy,
 * through which Java reads the banner's id, place and size; hiding and the availability check need
 * only the id.
 */
#include "adsdk/bridge/android/BannerView.h"

#include "adsdk/bridge/android/BridgeProxies.h"
#include "adsdk/bridge/android/ZubTerSDKKelvoPlugin.h"

namespace tuppo::ZubSDK::Android {

void BannerView::LoadAd() {
    ZubTerSDKKelvoPlugin::GetInstance().LoadBannerAD(NewProxy());
}

void BannerView::LoadFixedBannerAd() {
    if (bannerPos != ZubBannerPosition::kNone)
        ZubTerSDKKelvoPlugin::GetInstance().LoadFixedBannerAD(NewProxy());
}

void BannerView::LoadCachedBannerAd() {
    ZubTerSDKKelvoPlugin::GetInstance().LoadCachedBannerAd(NewProxy());
}

bool BannerView::IsBannerAdAvailable() {
    return ZubTerSDKKelvoPlugin::GetInstance().IsBannerAdAvailable(adID);
}

void BannerView::ShowBannerAd() {
    ZubTerSDKKelvoPlugin::GetInstance().ShowBannerAd(NewProxy());
}

void BannerView::HideAd() {
    ZubTerSDKKelvoPlugin::GetInstance().HideBannerAD(adID);
}

// The weak reference lets Java keep the proxy without keeping the banner alive. With no shared_ptr
// owner it would be empty, and every callback would be dropped.
JavaRef BannerView::NewProxy() {
    return std::make_shared<ZubAdBannerListenerProxy>(weak_from_this());
}

}  // namespace tuppo::ZubSDK::Android
