#include "support/game/GameTest.h"

#include <thread>

#include "engine/net/Http.h"
#include "shell/home/Home.h"
#include "standins/device/EventFile.h"

namespace tuppo {

GameTest::GameTest() : options{.dataDir = folder, .language = Language()} {
    // The advertising id is always written to the error log.
    AllowError("GetAdvertiserId id:");
}

void GameTest::AwaitNetwork(const std::function<bool()>& arrived) {
    constexpr std::chrono::milliseconds kReplyPatience{5000};
    // The condition is checked before the deadline, so a reply that is already there costs no
    // wait. Each further round sleeps 1 ms and then hands out what has come.
    for (const auto deadline = std::chrono::steady_clock::now() + kReplyPatience; !arrived();
         Http::Dispatch()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no reply came");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void GameTest::StartSession() {
    // A running session is kept, so Launch and GoHome also work after a SetUp that has started
    // one.
    if (!session) session.emplace(options, scenario);
}

void GameTest::Launch() {
    StartSession();
    Session::Start();
}

void GameTest::GoHome(Dialogs dialogs) {
    Launch();
    if (!WaitUntil([] { return static_cast<bool>(Home::instance); }, 30))
        throw std::runtime_error("the home screen did not open");
    Wait(1);
    if (dialogs == Dialogs::Keep) return;
    if (FindPressable("CloseActivity")) Tap("CloseActivity");
    while (FindPressable("closeBtn")) {
        Tap("closeBtn");
        Wait(0.6);
    }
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
