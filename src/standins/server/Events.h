#pragma once

#include "standins/server/Call.h"

/// The switches of the game and its dated events, as the scenario has them.
namespace tuppo::standins::events {

Json DescribeGame(const Call& call);
Json DescribeEvents(const Call& call);
Json UploadBlindBoxResult(const Call& call);
/// Stamps the anniversary pass, once a day.
Json StampAnniversary(const Call& call);

}  // namespace tuppo::standins::events
