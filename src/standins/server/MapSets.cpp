#include "standins/server/MapSets.h"

#include <algorithm>

#include "engine/base/Resources.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo::standins::map_sets {
namespace {

// The client falls back on its stored daily set only from this version on.
constexpr int kLeastDailyVersion = 54;
// To the client, version 0 would confirm a copy that it does not have.
constexpr int kLeastFriendVersion = 1;

std::string Packaged(const char* resource) {
    return Resources::Read(resource).value();
}

Json Versioned(const char* resource, int leastVersion) {
    Json set = Json::parse(Packaged(resource));
    set["version"] = std::max(set.value("version", 0), leastVersion);
    return set;
}

Json MakeAppConfig() {
    const Json set = Versioned("newMapLv3", kLeastDailyVersion);
    const Json item = {{"mapVersion", set["version"]},
                       {"type", "map"},
                       {"content", server_crypto::ToBase64(server_crypto::Gzip(set.at("mapData").dump()))}};
    return {{"l", Json::array({item})}};
}

}  // namespace

const Json& AppConfig() {
    static const Json config = MakeAppConfig();
    return config;
}

// The other sets travel as JSON text, which is far cheaper to keep and to send than a tree.

const Json& Daily() {
    static const Json text = Versioned("newMapLv3", kLeastDailyVersion).dump();
    return text;
}

const Json& Adventure() {
    static const Json text = Packaged("AdventureMap");
    return text;
}

const Json& RobotMatch() {
    static const Json text = Packaged("PvpMap");
    return text;
}

const Json& FriendMatch() {
    static const Json text = Versioned("inviteMap", kLeastFriendVersion).dump();
    return text;
}

}  // namespace tuppo::standins::map_sets
