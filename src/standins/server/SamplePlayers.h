#pragma once

#include "standins/Scenario.h"
#include "standins/server/Database.h"
#include "standins/server/Today.h"

namespace tuppo::standins {

/// Replaces the sample players and their results with the scenario's for this day. The same day always
/// gives the same results, so that the rankings stand still across a restart.
void SeedSamplePlayers(Database& db, const ServerScenario& scenario, const Today& today);

}  // namespace tuppo::standins
