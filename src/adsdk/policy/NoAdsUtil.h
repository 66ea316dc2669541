#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Singleton.h"

namespace tuppo {

/// Paces the promotion during play: after every so many losses or offers in a day, it comes before the
/// player's next offer.
class NoAdsUtil : public Singleton<NoAdsUtil> {
public:
    /// A game was lost or given up.
    void AddGameFailCount();
    /// A video offer was opened.
    void AddShowAdCount();

    /// The gate before every video offer. `callBack` runs exactly once: now, or when the promotion that is
    /// shown first has closed, so Bind it to its owner. Without `useItem` no promotion is shown.
    void CheckIsShowNoAds(std::function<void()> callBack, bool useItem);

    /// The next offer shows the promotion first.
    bool isShowNoAds = false;

private:
    void Count(const char* key, std::int64_t threshold);
    /// True when the promotion is now on the screen.
    bool ShowPromotionIfDue(bool useItem);
};

}  // namespace tuppo
