#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/board/GameEnums.h"

namespace tuppo {

/// The game's fixed values, the names of the shared stored keys, and the few switches that servers set.
class Constant {
public:
    static constexpr int ENV = 1;
    static constexpr const char* URL_VERSION = "v1.7";
    // These three refer to the settings in force.
    static const std::string& APP_KEY;
    static const std::string& APP_SECRET;
    static const std::map<int, std::reference_wrapper<const std::string>> BASE_URLS;

    /// What analytics calls the tools and offers.
    static const std::map<GameItemType, std::string> GameItemName;

    // Set by the game configuration.
    static inline bool IsShowBanner = false;
    /// The link that goes with a share: the one from the settings, until SetShareUrl replaces it.
    static std::string ShareUrl();
    static void SetShareUrl(std::string url);

    // Set by the remote configuration.
    static inline bool ShowAdSuccessToHomePage = false;
    static inline bool ShowAdQuiteGame = false;
    static inline std::int64_t SumQuiteGame = 0;
    static inline bool ShowAdFailToHomePage = false;
    static inline std::int64_t SumFailToHomePage = 0;
    static inline bool ShowAdFailToTryAgain = false;
    static inline std::int64_t SumFailToTryAgain = 0;
    static inline std::int64_t ShowNoAdsGameFailCount = 3;
    static inline std::int64_t ShowNoAdsVideoCount = 3;
    static inline std::int64_t ShowAdTest = 0;

    // Keys of the preference store.
    static constexpr const char* GiveUpCount = "GiveUpCount";
    static constexpr const char* FailCount = "FailCount";
    static constexpr const char* TryAgainCount = "TryAgainCount";
    static constexpr const char* AdCountResetDate = "AdCountResetDate";
    static constexpr const char* FirstStartTime = "FirstStartTime";
    static constexpr const char* SecondDayShowReview = "TwoDayShowReview";
    static constexpr const char* FourDayShowReview = "FourDayShowReview";
    static constexpr const char* LastShowNoAdsTime = "LastShowNoAdsTime";
    static constexpr const char* ShowAdsCount = "ShowAdsCount";
    static constexpr const char* GameFailCount = "GameFailCount";
    static constexpr const char* COLLECT_SPLINTER_COUNT = "CollectSplinterCount";
    static constexpr const char* COLLECT_SPLINTER_TIME = "CollectSplinterTime";
    static constexpr const char* PVP_TICKET_TODAY_FREE = "PvpTicketTodayFree";
    static constexpr const char* PVP_TICKET_TODAY_AD = "PvpTicketTodayAd";
    static constexpr const char* PVP_INVITE_TODY = "PvpInviteToday";
    static constexpr const char* PVP_INVITE_WIN = "PvpInviteWin";
    static constexpr const char* PVP_INVITE_TODAY_SPLINTER = "PvpInviteTodaySplinter";
    static constexpr const char* ANNI_PASS_DATE = "AnniPassDate";
    static constexpr const char* ANNI_TODAY_SHOW = "AnniTodayShow";
    static constexpr const char* BLINDBOX_TODAY_SHOW = "BlindBoxTodayShow";

    static constexpr const char* ADVENTURE_PRIZE_EMPTY = "-1";
    static constexpr const char* ADVENTURE_PRIZE_TYPE1 = "1";
    static constexpr const char* ADVENTURE_PRIZE_TYPE2 = "2";
    static constexpr const char* ADVENTURE_PRIZE_TYPE3 = "3";
    static constexpr const char* ADVENTURE_PRIZE_TYPE4 = "4";
    static constexpr const char* ADVENTURE_PRIZE_TYPE5 = "5";
    static constexpr const char* ADVENTURE_PRIZE_TYPE6 = "6";
    static constexpr const char* ADVENTURE_PRIZE_TYPE7 = "7";

    /// A developer's switch: verbose logging of the promotions.
    static bool ShowLogView() { return false; }
    /// A developer's switch: the game screen's button that passes the level.
    static bool ShowPassGameBtn() { return false; }
};

}  // namespace tuppo
