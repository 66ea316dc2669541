/*
 * Runs the tries of the crazy-third challenge against the event configuration and the server. A
 * game goes through CheckChance, whose `byAd` answer belongs in UploadStartGame, and ends with
 * UploadGameResult, which sends back the token that the start stored. The count of free tries
 * lives in the loaded configuration itself, not in this class.
 */
#include "modes/crazy/CrazyThirdManager.h"

#include "core/RewardOffer.h"
#include "core/board/GameData.h"
#include "engine/base/Strings.h"
#include "modes/crazy/CrazyThirdRankManager.h"
#include "services/net/NetRequest.h"
#include "services/net/ReplyRecords.h"
#include "services/util/ValueText.h"
#include "shell/GameHelper.h"
#include "shell/player/SkinController.h"

namespace tuppo {
namespace {

constexpr const char* kLeftCount = "leftCount";
constexpr const char* kTotalCount = "totalCount";

// Nothing when the event, its data or the key is absent, or when the value does not parse as an
// integer.
std::optional<int> ReadCount(const char* key) {
    const ActivityConfigItem* event = CrazyThirdManager::ActivityData();
    if (!event || !event->activityData) return std::nullopt;
    const auto found = event->activityData->find(key);
    if (found == event->activityData->end()) return std::nullopt;
    return ParseInt(ValueText(found->second));
}

bool RankingRuns() {
    return CrazyThirdRankManager::Instance().IsInActivity();
}

}  // namespace

ActivityConfigItem* CrazyThirdManager::ActivityData() {
    return ZubActivityConfig::Instance().CrazyThird();
}

std::pair<int, int> CrazyThirdManager::GetActivityCount() const {
    return {ReadCount(kLeftCount).value_or(0), ReadCount(kTotalCount).value_or(0)};
}

std::int64_t CrazyThirdManager::GetCountDownTime() const {
    return ActivityData() ? ActivityData()->endTime - GameHelper::GetCalibrationTimeStamp() : 0;
}

// Adds `count` to what is left rather than replacing it: 3 left and a `count` of -1 store 2. Since
// ReadCount found the key, `at` cannot throw.
void CrazyThirdManager::UpdateLeftCount(int count) {
    if (const auto left = ReadCount(kLeftCount))
        ActivityData()->activityData->at(kLeftCount) = std::int64_t{*left} + count;
}

void CrazyThirdManager::CheckChance(const std::function<void(bool)>& start) {
    if (GetActivityCount().first > 0) return start(false);
    RewardOffer::VideoOrShare(RewardOffer::VideoFor("crazy_third"), [start](bool earned) {
        if (earned) start(true);
    });
}

void CrazyThirdManager::UploadStartGame(bool byAd, std::function<void()> then, std::function<void()> failed) {
    latestStart.Renew();
    // With neither event running there is nothing to register, so play starts at once and the old
    // token stays.
    if (!IsInActivity() && !RankingRuns()) return then();

    const auto registered = [this, byAd, then = std::move(then)](const std::string& payload) {
        // An unreadable reply keeps the previous token and total, but the try still counts and the
        // game still starts.
        if (const auto start = TryReadReply<GameStartLv3>(payload)) {
            RequestToken = start->token;
            TotalSuccessCount = start->totalSuccessCount;
        }
        // Only a free try is used up; one paid for by a video or a share leaves the count alone.
        if (!byAd) UpdateLeftCount(-1);
        then();
    };
    NetRequest::GameStartLv3({{"adView", byAd},
                              {"activityId", ActivityId()},
                              {"rankActivityId", CrazyThirdRankManager::Instance().ActivityId()}},
                             latestStart.Bind(registered),
                             [failed = std::move(failed)](const std::string&) { failed(); });
}

void CrazyThirdManager::UploadGameResult(bool success, int skinId, RankCallback done) {
    if (!RankingRuns()) return done(false, "");

    Json data = {{"requestToken", RequestToken},
                 {"useSeconds", GameData::usingGame->GetDeltaTime()},
                 {"skinId", SkinController::Instance().HasOwner(skinId) ? -1 : skinId + 1},
                 {"success", success}};
    NetRequest::GameResultUploadLv3(data, [done = std::move(done)](const std::string& payload) {
        const auto result = TryReadReply<GameUploadResultLv3>(payload);
        // Checked again because the ranking may have ended while the request was under way.
        if (!result || !RankingRuns()) return done(false, "");
        done(true, result->rankIndex > 0 ? std::to_string(result->rankIndex)
                                         : GameHelper::GetTranslation("CrazyMenu/no_Result"));
    });
}

}  // namespace tuppo
