#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Record.h"

namespace tuppo {

/// Text in an unknown form leaves the value as it is: no profile is worth losing over its birthday.
void ReadValue(const Json& json, DateTime& value);
Json WriteValue(const DateTime& value);

/// A player: the local one, or another as the country ranking lists them.
struct UserProfile {
    /// Eight distinct digits, shown in the settings.
    std::string id;
    /// The device's id, and the player's key at the game server.
    std::string unionId;
    std::string nickname;
    std::string avatar;
    std::string country;
    int skinId = 0;
    /// When the profile was made, in Unix milliseconds.
    std::int64_t loginTime = 0;
    /// In seconds; only the server fills it.
    std::int64_t successTime = 0;
    DateTime birthday = DateTime::Now();
    /// Games won.
    int totalJoinGroup = 0;
    RECORD_FIELDS(id, unionId, nickname, avatar, country, skinId, loginTime, successTime, birthday,
                  totalJoinGroup)
};

/// Games finished ("try") and won ("join"), today and in total.
struct UserRecord {
    /// The day that today's counts belong to, as GameHelper::GetTodaysTimeStamp names it.
    std::int64_t tryDate = 0;
    int tryTimes = 0;
    int todayJoinGroup = 0;
    int totalTryTimes = 0;
    int totalJoinGrop = 0;
    RECORD_FIELDS(tryDate, tryTimes, todayJoinGroup, totalTryTimes, totalJoinGrop)
};

}  // namespace tuppo
