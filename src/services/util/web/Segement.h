#pragma once

#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Record.h"

namespace tuppo {

/// The ad data service's reply.
template <class T>
struct BaseRequestEntity {
    int status = 0;
    std::string message;
    std::optional<T> data;
    RECORD_FIELDS(status, message, data)
};

/// What a player is worth, by the ad data service's reckoning.
struct WorthEntity {
    std::string uniqueId;
    std::string country;
    std::string platform;
    double totalPayedAmount = 0;
    int totalPayedTime = 0;
    std::string lastPayedDate;
    int commodityClickTime = 0;
    int adViewTime = 0;
    double adRevenue = 0;
    double ecpm = 0;
    std::string businessWorth;
    int businessRankNum = 0;
    int businessTotalUserNum = 0;
    std::string businessRankPercent;
    std::string loyaltyWorth;
    int loyaltyRankNum = 0;
    int loyaltyTotalUserNum = 0;
    std::string loyaltyRankPercent;
    RECORD_FIELDS(uniqueId, country, platform, totalPayedAmount, totalPayedTime, lastPayedDate,
                  commodityClickTime, adViewTime, adRevenue, ecpm, businessWorth, businessRankNum,
                  businessTotalUserNum, businessRankPercent, loyaltyWorth, loyaltyRankNum,
                  loyaltyTotalUserNum, loyaltyRankPercent)
};

/// Looks up the player's value profile at the ad data service.
class Segement : public Owner {
public:
    /// Goes through HttpRequest, which needs its host. A reply without a profile leaves the one that is kept.
    void GetProfileData();
    /// An empty profile until one has arrived.
    WorthEntity GetUserProfile() const { return _worthEntity.value_or(WorthEntity{}); }

private:
    void ReadProfile(const std::string& reply);

    std::optional<WorthEntity> _worthEntity;
};

}  // namespace tuppo
