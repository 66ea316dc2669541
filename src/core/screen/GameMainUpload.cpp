/*
 * Sends a finished game to the server, as a daily result with an optional blind-box report or as
 * an adventure result. Both paths take their common fields from FillResult and call SetSingn
 * before logging and sending. A daily answer may update the country rank, while an adventure
 * answer decides what the success panel shows. The player's data is read at the moment of the
 * upload, so a new nickname or skin has to be stored before.
 */
#include <fmt/format.h>

#include <fmt/ranges.h>

#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "modes/events/ZubActivityConfig.h"
#include "modes/ranking/RankingController.h"
#include "services/net/NetRequest.h"
#include "services/net/ReplyRecords.h"
#include "shell/GameHelper.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr int kNoNewSkin = -1;

const UserProfile& Player() {
    return UserDataController::Instance().GetUserInfo();
}

/// The server counts skins from 1.
int WornSkinOnWire() {
    return Player().skinId + 1;
}

/// Fills what a daily and an adventure result have in common.
template <class Result>
void FillResult(Result& result, const std::string& unionId, const GameData& level, bool won, int skinId) {
    result.unionId = unionId;
    result.isSuccess = won;
    result.time = static_cast<int>(level.GetDeltaTime());
    result.mapId = GameController::Instance().GetMapId();
    result.requestTime = GameHelper::GetTimeStamp();
    result.nickname = Player().nickname;
    result.skinId = skinId;
    // One used item is enough to mark the whole game.
    result.useProp = std::ranges::any_of(
        *level.items, [](const auto& item) { return item.second == GameItemStatus::Used; });
    // A player without a nickname signs with the union id.
    result.userSign = result.nickname.empty() ? result.unionId : result.nickname;
}

void UploadBlindBoxResult(const GameResultData& result) {
    const BlindboxLayerData* layers = ZubActivityConfig::Instance().BlindBoxLayers();
    std::vector<std::string_view> hiddenKinds;
    if (layers) {
        ForEachField(*layers, [&](std::string_view name, int layer) {
            // Only fields with a non-zero layer are listed: a = 2, b = 0 and c = 1 give the
            // payload "a,c".
            if (layer != 0) hiddenKinds.push_back(name);
        });
    }
    // Without layer data the payload is empty and the action code is "pass"; "common" needs layers
    // whose dataTypeSpecial is 0.
    NetRequest::UploadBlindboxGameScore(
        {{"unionId", result.unionId},
         {"timeZone", GameHelper::GetTimeZone()},
         {"requestTime", result.requestTime},
         {"dataUid", std::to_string(result.skinId)},
         {"payloads", fmt::format("{}", fmt::join(hiddenKinds, ","))},
         {"status", result.isSuccess ? 2 : 1},
         {"actionCode", layers && layers->dataTypeSpecial == 0 ? "common" : "pass"}});
}

const char* RewardTypeOf(Mode mode) {
    if (mode == Mode::ADVENTRUE_HELL) return "hell";
    return mode == Mode::ADVENTRUE_HARD ? "hard" : "common";
}

}  // namespace

void GameMain::UploadResult(bool acquireNewSkin) {
    GameResultData result;
    // With a new skin the worn one is sent, so 39 goes out as 40; without one, -1 goes out
    // unshifted.
    FillResult(result, _unionId, *gameData, gameResult, acquireNewSkin ? WornSkinOnWire() : kNoNewSkin);
    result.SetSingn();
    Log::Debug(WriteJson(result));
    NetRequest::UploadGameScore(result, [](const std::string& payload) {
        const auto reply = TryReadReply<GameUploadResult>(payload);
        if (reply && reply->myCountryRank)
            RankingController::Instance().UpdateMyCountryRank(*reply->myCountryRank);
    });
    if (ZubActivityConfig::Instance().IsBlindBoxSpecialOn()) UploadBlindBoxResult(result);
}

void GameMain::UploadAdventureResult(bool openFailPanel) {
    // Kept by value, because the answer comes later and must be judged by the outcome of this
    // game.
    const bool won = gameResult;
    if (openFailPanel && !won) PopUpManager::Instance().ShowAdventureFail();

    AdventureResultData result;
    FillResult(result, _unionId, *gameData, won, WornSkinOnWire());
    result.uid = Player().id;
    result.rewardType = RewardTypeOf(gameMode);
    result.SetSingn();
    Log::Debug(WriteJson(result));

    // Both handlers end here, so a won game gets its success panel even when the request fails.
    // Nothing opens after a loss or once the game that asked is gone.
    const auto answered = [won, game = Lifetime(thisGame)](const std::optional<AdventureResult>& prize) {
        Log::Debug("VAR");
        if (!won || !game.Alive()) return;
        PopUpManager::Instance().ShowAdventureSuccess(prize ? prize->reward
                                                            : Constant::ADVENTURE_PRIZE_EMPTY);
        // Without the toast, a failure would be taken for bad luck.
        if (!prize) GameHelper::NetworkError();
    };
    NetRequest::UploadAdventureGameScore(
        result,
        [answered](const std::string& payload) {
            answered(TryReadReply<AdventureSuccessData>(payload).value_or(AdventureSuccessData{}).result);
        },
        [answered](const std::string&) { answered(AdventureSuccessData{}.result); });
}

}  // namespace tuppo
