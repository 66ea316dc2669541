#pragma once

#include "core/board/GameData.h"
#include "support/game/GameTest.h"
#include "support/game/TablePlayer.h"

namespace tuppo {

/// For tests that play on the game screen. The blind-box party is off until a test asks for it.
class PlayTest : public GameTest {
protected:
    PlayTest();
    /// Nothing that the game sends may be refused.
    void TearDown() override;

    /// Not every deal can be won. The next one will not depend on what has drawn chance before.
    static void FixDeal();
    // From home, by taps. Each returns when its level lies on the table.
    void StartDaily();
    void StartCrazyThird();
    /// Also wins the first level, whose three faces cannot fill the bar.
    void ReachSecondLevel();
    void AwaitLevel(int index);

    /// Fills the bar and declines the revive.
    void LoseForGood();
    void OpenGiveUpDialog();

    static bool IsHome();
    static GameTable& Table() { return *GameTable::Live(); }
    static GameData& Level() { return *GameData::usingGame; }
    /// The bodies of the requests with this end of path that the server has seen.
    std::vector<Json> Sent(std::string_view pathEnd) const;
    /// From now on such requests get an HTTP error, or their replies wait for ReleaseReplies.
    void FailRequests(const std::string& pathEnd);
    void HoldReplies(const std::string& pathEnd);
    void ReleaseReplies();

    TablePlayer player{screen};
};

}  // namespace tuppo
