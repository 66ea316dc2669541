#pragma once

#include "standins/server/Call.h"

/// The results of the daily game and today's rankings made from them. Their skins count from 1.
namespace tuppo::standins::daily_game {

Json UploadResult(const Call& call);
Json CountGames(const Call& call);
/// Countries by the number of their players who have won, each with its quickest winners.
Json RankCountries(const Call& call);
/// Players by their wins, the quicker first.
Json RankPlayers(const Call& call);
/// Who has won most often, first and quickest.
Json FindHonours(const Call& call);

}  // namespace tuppo::standins::daily_game
