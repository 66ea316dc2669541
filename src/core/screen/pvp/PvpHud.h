#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuppo {

class Image;
class Slider;
class Text;

/// The head-up display of a match: both mascots and scores, the clock, the map counter and two overlays.
class PvpHud : public Component {
public:
    void ShowTuppos(int playerTuppoId, int opponentTuppoId);
    void ShowScores(int playerScore, int opponentScore);
    /// Without a map the counter is hidden.
    void ShowMap(std::optional<int> number, int mapsPerMatch);
    void ShowBoardCleared(bool cleared);

    /// Shows the seconds left, as "2:05" and as a bar.
    void ResidueTime(int currentTime, int totalTime);
    /// One beat of the clock's text.
    void StartCountDownAnim();

    /// Covers the table for four seconds and then calls `done`, as the start flag has its beat.
    void StartCountDown(std::function<void()> done);
    /// Ends the count-down, without its callback, and the clock's beat.
    void StopAnimations();

private:
    void OnCreate() override;
    void BeatNextNumber();
    void ShowNumber(int number);

    Image* playerTuppo = nullptr;
    Image* opponentTuppo = nullptr;
    Text* playerScoreText = nullptr;
    Text* opponentScoreText = nullptr;
    Slider* timeProgress = nullptr;
    Text* time = nullptr;
    Node* mapCountObj = nullptr;
    Node* countDownBG = nullptr;
    Image* countDown = nullptr;
    Node* pvpEmpty = nullptr;

    Tween _numCountDown;
    int counter = 0;
};

}  // namespace tuppo
