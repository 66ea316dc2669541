#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Record.h"
#include "shell/player/UserProfile.h"

// The game server's rankings. Skins are numbered from 1.
namespace tuppo {

struct CrazyRankingItem {
    std::string unionId;
    std::string nickName;
    /// The skin number as text.
    std::string iconCode;
    /// The entry's time.
    int rankScore = 0;
    /// Below 0 when not ranked.
    int rankIndex = -1;
    RECORD_FIELDS(unionId, nickName, iconCode, rankScore, rankIndex)
};

/// The crazy-third ranking: the top list and the player's own row.
struct CrazyRankingData {
    std::vector<CrazyRankingItem> l;
    std::optional<CrazyRankingItem> o;
    RECORD_FIELDS(l, o)
};

/// A row of the match ranking.
struct RankingData {
    std::string unionId;
    std::string nickname;
    int rank = 0;
    int skinId = 0;
    int successCount = 0;
    std::string rewardLabel;
    RECORD_FIELDS(unionId, nickname, rank, skinId, successCount, rewardLabel)
};

using MyRank = RankingData;

struct PvpRankResponse {
    std::vector<RankingData> rankingData;
    std::optional<RankingData> myRank;
    RECORD_FIELDS(rankingData, myRank)
};

using TotalRankResponse = PvpRankResponse;
using TodayRankResponse = PvpRankResponse;

struct RankUserData {
    std::string unionId;
    std::string nickname;
    std::string avatar;
    std::string country;
    /// Unix milliseconds.
    std::int64_t loginTime = 0;
    int skinId = 0;
    RECORD_FIELDS(unionId, nickname, avatar, country, loginTime, skinId)
};

/// The honour board.
struct TodayRankData {
    std::optional<RankUserData> king;
    std::optional<RankUserData> first;
    std::optional<RankUserData> quick;
    RECORD_FIELDS(king, first, quick)
};

struct MyRankData {
    std::string country;
    /// The players counted for the country.
    int tuppoCount = 0;
    int rank = 0;
    RECORD_FIELDS(country, tuppoCount, rank)
};

struct CountryRankData {
    std::string country;
    int tuppoCount = 0;
    int rank = 0;
    /// The country's top players.
    std::optional<std::vector<UserProfile>> tuppoUserInfoList;
    RECORD_FIELDS(country, tuppoCount, rank, tuppoUserInfoList)
};

/// A page of the country ranking.
struct RankResponseData {
    std::optional<MyRankData> myCountryRank;
    std::optional<std::vector<CountryRankData>> rankingData;
    RECORD_FIELDS(myCountryRank, rankingData)
};

struct SelfRankData {
    int score = 0;
    std::string country;
    std::string nickname;
    int rank = 0;
    int skinId = 0;
    std::string avatar;
    RECORD_FIELDS(score, country, nickname, rank, skinId, avatar)
};

struct PersonalRankData {
    std::string unionId;
    int score = 0;
    std::string nickname;
    std::string avatar;
    int rank = 0;
    int skinId = 0;
    std::string country;
    RECORD_FIELDS(unionId, score, nickname, avatar, rank, skinId, country)
};

/// A page of the personal ranking.
struct PersonalRankResponseData {
    std::optional<SelfRankData> selfData;
    std::vector<PersonalRankData> rankingData;
    RECORD_FIELDS(selfData, rankingData)
};

}  // namespace tuppo
