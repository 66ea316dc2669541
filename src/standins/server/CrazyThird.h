#pragma once

#include "standins/server/Call.h"

/// The crazy-third challenge: daily tries, a token for each, and a ranking by best time.
namespace tuppo::standins::crazy_third {

/// The items that announce the challenge and its ranking to the requesting player.
Json DescribeEvents(const Call& call);

Json Start(const Call& call);
/// Takes the result of a started try, once.
Json Complete(const Call& call);
Json Rank(const Call& call);

}  // namespace tuppo::standins::crazy_third
