#pragma once

#include <memory>

#include "engine/base/Singleton.h"

namespace tuppo {

namespace ZubSDK {
class ZubBannerView;
}

/// The game's one banner, at the bottom of the game screen. Before Init there is none to show or hide.
class BannerUtil : public Singleton<BannerUtil> {
public:
    /// May come before the SDK has started; the SDK then loads the banner once it has.
    void Init();
    bool isAvailable();
    void Show();
    void Hide();

    /// The game screen's rule: with the banner switched on, sends "int_opportunity" and, when a banner is
    /// ready, "int_ad_show", and shows it. True when it is shown.
    bool ShowDuringPlay();

private:
    std::shared_ptr<ZubSDK::ZubBannerView> _bannerView;
};

}  // namespace tuppo
