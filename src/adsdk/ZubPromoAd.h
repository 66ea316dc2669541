#pragma once

#include <memory>
#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK {

/// The facade of the maker's own promotion videos. Its operations and events are on the main thread.
class ZubPromoAd : public Owner {
public:
    /// Carries the placement id.
    Subject<std::string> OnAdCached;
    Subject<> OnLoadSuccess;
    FailureEvent OnLoadFailed;

    /// A new facade on every call.
    static std::unique_ptr<ZubPromoAd> GetAd();

    void Load(const std::string& placementId);
    void OnAdLoaded(const std::string& placementId);
    /// Takes the placement's next ad as the current one, which the calls below work on, and raises
    /// OnAdCached.
    void CacheCurAd(const std::string& placementId);
    bool IsAvailable(const std::string& placementId);
    void TrackImpression(const std::string& placementId);
    void Click(const std::string& placementId);
    std::string Title(const std::string& placementId);
    std::string VideoUrl(const std::string& placementId);
    std::string Info(const std::string& placementId);
    void WillShow(const std::string& placementId);
    void FailedShow(const std::string& placementId, const std::string& errorMsg);

private:
    ZubPromoAd();

    const std::unique_ptr<IPromoAds> client;
};

}  // namespace tuppo::ZubSDK
