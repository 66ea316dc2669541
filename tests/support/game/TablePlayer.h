#pragma once

#include <string>

#include "core/table/GameTable.h"
#include "drive/Screen.h"
#include "support/game/TableSolver.h"

namespace tuppo {

/// Plays the level on the live table through real taps, without tools. It may look at every face.
///
/// Each call waits for a level to be there and for its cards to take taps, and throws when that does not
/// happen within 10 s. It returns as soon as the level's end has been reported.
class TablePlayer {
public:
    /// A recipe card's flight and the fusion, after which its dish counts in the bar.
    static constexpr double kCookingSeconds = 0.55;

    explicit TablePlayer(Screen& screen) : screen(screen) {}

    /// False when the level was lost to a wolf (revive, and call it again) or when no way on was found.
    bool Win();
    /// Takes that many cards on the way to a win.
    void Take(int cards);
    /// Fills the bar. False when the level ended otherwise, as one with three faces must.
    bool Lose();
    /// Fills the crazy-third belt.
    bool LoseOnBelt();

    /// Of the live table.
    static TablePosition Position();

private:
    void Begin();
    bool IsPlaying() const;
    /// False when the plan is empty.
    bool FollowPlan(int& cardsLeft);
    /// The free card of the lowest rank; those ranked below 0 are left out. Null when there is none.
    CardData* Choose(const std::function<int(CardType)>& rank) const;
    void OpenBlindBox(CardData& card);
    void Tap(const CardData& card);
    void WaitFor(const char* what, const std::function<bool()>& condition);

    Screen& screen;
    std::string levelId;
};

}  // namespace tuppo
