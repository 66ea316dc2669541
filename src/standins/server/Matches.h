#pragma once

#include "standins/server/Call.h"

/// Match wins and their ranking, whose skins count from 0.
namespace tuppo::standins::matches {

Json UploadRobotResult(const Call& call);
Json Rank(const Call& call);

void RequirePlayable(const Call& call);
void CountWin(const Call& call, const std::string& player);

}  // namespace tuppo::standins::matches
