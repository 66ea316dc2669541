#include "support/game/GameTest.h"

namespace tuppo {

GameTest::GameTest() : options{.dataDir = folder, .language = Language()} {}

void GameTest::StartSession() {
    if (!session) session.emplace(options, scenario);
}

void GameTest::Launch() {
    StartSession();
    Session::Start();
}

}  // namespace tuppo
