#pragma once

#include "engine/base/Json.h"

/// The packaged level maps, in the forms in which the client asks for them. Each is prepared on first use
/// and kept for the process. Safe on any thread.
namespace tuppo::standins::map_sets {

/// The app configuration, whose one item is the gzipped daily set.
const Json& AppConfig();
const Json& Daily();
const Json& Adventure();
const Json& RobotMatch();
const Json& FriendMatch();

}  // namespace tuppo::standins::map_sets
