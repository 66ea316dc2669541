#pragma once

#include <optional>

#include "shell/audio/AudioController.h"
#include "shell/popups/Popup.h"

namespace tuppo {

class PvpProgress;

/// What the four popups after a match have in common. Opening one ends the game.
class PvpResultPanel : public Component {
public:
    /// Closes the popup and asks for the same kind of match again.
    void Replay();
    virtual void Close() = 0;

protected:
    /// What sets one result apart from the others.
    struct Outcome {
        bool isWin = false;
        /// A result without a sound leaves the music alone too.
        std::optional<AudioType> sound;
    };

    void OnCreate() override;
    void Open(const Outcome& outcome, bool isInvite);
    /// The bars fill, and then an interstitial gets its chance.
    void ShowScores(int playerScore, int opponentScore, int playerTuppoId, int opponentTuppoId);

private:
    Tween ShowSide(const std::string& side, int score, int rivalScore, int tuppoId);
    static void ShowInterstitialAd();

    PvpProgress* progress = nullptr;
    bool _isInvite = false;
    Scope thisOpening;
};

/// The base of a result popup that compares the two players. T names its `kOutcome`.
template <class T>
class PvpScorePopup : public Popup<T, PvpResultPanel> {
public:
    void RefreshUi(int playerScore, int opponentScore, int playerTuppoId, int opponentTuppoId,
                   bool isInvite) {
        this->Open(T::kOutcome, isInvite);
        this->ShowScores(playerScore, opponentScore, playerTuppoId, opponentTuppoId);
    }
    void Close() override { this->CloseWithAnimation(); }
};

/// The match was won.
class PvpSuccessPanel : public PvpScorePopup<PvpSuccessPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpSuccessPanel";
    static constexpr Outcome kOutcome{.isWin = true, .sound = AudioType::CHALLENGE_SUCCESS};
};

/// The match was lost or given up.
class PvpFailPanel : public PvpScorePopup<PvpFailPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpFailPanel";
    static constexpr Outcome kOutcome{.sound = AudioType::CHALLENGE_FAILED};
};

/// The match was a draw.
class PvpEqualityPanel : public PvpScorePopup<PvpEqualityPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpEqualityPanel";
    static constexpr Outcome kOutcome{};
};

/// The server closed a friend match without a result.
class PvpTimePanel : public Popup<PvpTimePanel, PvpResultPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpTimePanel";

    void RefreshUi() { Open({.sound = AudioType::CHALLENGE_FAILED}, true); }
    void Close() override { CloseWithAnimation(); }
};

}  // namespace tuppo
