#include "support/game/GameTest.h"

#include "standins/device/EventFile.h"

namespace tuppo {

GameTest::GameTest() : options{.dataDir = folder, .language = Language()} {
    // The advertising id is always written to the error log.
    AllowError("GetAdvertiserId id:");
}

void GameTest::StartSession() {
    if (!session) session.emplace(options, scenario);
}

void GameTest::Launch() {
    StartSession();
    Session::Start();
}

std::vector<std::string> GameTest::EventNames() {
    std::vector<std::string> names;
    for (const Json& line : standins::EventFile("analytics").Read()) {
        if (line.contains("event")) names.push_back(line["event"]);
    }
    return names;
}

std::vector<Json> GameTest::Events(std::string_view name) {
    std::vector<Json> parameters;
    for (const Json& line : standins::EventFile("analytics").Read()) {
        if (line.value("event", "") == name) parameters.push_back(line["parameters"]);
    }
    return parameters;
}

}  // namespace tuppo
