/*
 * Ties the screen to its PvpMatch: builds it around the shared table, opens or resets it whenever
 * a level is dressed, and passes on what the matching popup hands over.
 */
#include "core/screen/GameMain.h"
#include "core/screen/pvp/PvpHud.h"
#include "core/screen/pvp/PvpMatch.h"
#include "core/table/GameTable.h"

namespace tuppo {
namespace {

constexpr float kOpeningSeconds = 0.5F;

}  // namespace

void GameMain::SetUpMatch() {
    match = std::make_unique<PvpMatch>(Part<PvpHud>("pvpContent"), *gameTable, [this] { LayOutLevel(); });
    gameTable->DisappearCallBack = [this](int score) { match->OnDisappear(score); };
}

void GameMain::DressMatch() {
    Part("pvpContent").SetActive(gameMode == Mode::PVP);
    // SetLevel calls this in each mode, so another mode's start clears what a match left behind.
    if (gameMode != Mode::PVP) return match->resetPvpState();
    match->Open();
    mainPanel->SetScale(0);
    Tween::Scale(*mainPanel, 1, kOpeningSeconds);
}

void GameMain::SetPvpRoomId(const std::string& roomId) {
    match->pvpRoomId = roomId;
}

void GameMain::SetPvpOpponentSkinId(int skinId) {
    match->SetPvpOpponentSkinId(skinId);
}

void GameMain::SetPvpOpponentInfo(const OrderedMap<RoomUserInfo>& users) {
    match->SetPvpOpponentInfo(users);
}

}  // namespace tuppo
