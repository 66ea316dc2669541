#pragma once

#include <string>

#include "engine/base/Random.h"
#include "shell/popups/Popup.h"

namespace tuppo {

class Image;
class SkeletonGraphic;
class Text;
struct RoomInfoResponse;

/// The VS screen before a match: the search for the robot, the wait for an invited friend, or the moment
/// after accepting an invitation. It ends by handing over to the game screen.
class PvpMatchPanel : public Popup<PvpMatchPanel> {
public:
    using RoomCallback = PopUpManager::RoomCallback;

    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpMatchPanel";

    /// From an opening until the popup is left or the game starts.
    static bool IsMatching();

    /// An empty `roomId` searches for the robot. At most one of the callbacks runs, and only once.
    void StartMatch(RoomCallback matchSuccess, RoomCallback cancelMatch, const std::string& roomId,
                    const std::string& opponentId);
    /// For the player who accepted an invitation. A game that is running ends here.
    void WaitForStartGame(const RoomInfoResponse& room);
    void StartGame();

    void OnClickConfirm();
    void OnClickReturn() { Close(); }
    void Close();

private:
    enum class MatchState { Matching = 1, InviteFailed = 2 };

    void OnCreate() override;
    void Begin(RoomCallback matchSuccess, RoomCallback cancelMatch, const std::string& roomId,
               const std::string& opponentId);
    void RandomMatch();
    void ShowOpponent(int skinId, const std::string& name);
    void SetMatchState(MatchState state);
    void Cancel();
    /// Stops whatever is under way and closes the popup.
    void Finish();

    // PvpMatchPanelInvite.cpp
    void WaitForFriend();
    void OnRoomInfo(const RoomInfoResponse& room);
    void JoinRoom(const RoomInfoResponse& room);
    void ShowInviteFailure();
    void SendInviteAgain();

    Text* matchDescTxt = nullptr;
    Image* playerTuppo = nullptr;
    Image* opponentTuppo = nullptr;
    Text* playerName = nullptr;
    Text* opponentName = nullptr;
    SkeletonGraphic* vs = nullptr;
    Node* confirmBtn = nullptr;
    Node* returnBtn = nullptr;
    Node* inviteDescTxt = nullptr;

    Tween _matchAnim;
    int _opponentSkinId = 0;
    RoomCallback _matchSuccess;
    RoomCallback _cancelMatch;
    /// Empty for a robot match.
    std::string _roomId;
    std::string _opponentId;
    MatchState _matchState = MatchState::Matching;
    TaskHandle timer;
    bool _checkingRoom = false;
    bool isMatching = false;
    Random random;
    /// Owns the timers and replies of the present step, so that none of an earlier one can act.
    Scope thisStep;
};

}  // namespace tuppo
