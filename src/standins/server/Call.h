#pragma once

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "standins/Scenario.h"
#include "standins/server/Database.h"
#include "standins/server/Refusal.h"
#include "standins/server/RequestFields.h"
#include "standins/server/Today.h"

namespace tuppo::standins {

/// One proven request and all that its operation may use. An operation takes a call, runs alone in its own
/// transaction, and returns the reply's payload or throws a Refusal.
struct Call {
    const RequestFields& request;
    const Today& today;
    const ServerScenario& scenario;
    /// The server's own address, for links to its pictures.
    const std::string& origin;
    Database& db;
    Random& random;
};

}  // namespace tuppo::standins
