/*
 * Fetches the ranking of match wins and spreads one reply over the podium, the list and the
 * player's own row. RequestRanking resets the scroll and sends the request, ShowRanking fills
 * podium and list from the same entries, and ShowOwnRow draws the player from the reply's myRank
 * and the local profile. Panels built on it choose the page size and the rows to skip, and reach
 * into the rows through ShowGift.
 */
#include "modes/pvp/PvpRanking.h"

#include "engine/base/Strings.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "services/net/NetRequest.h"
#include "services/net/RankingRecords.h"
#include "services/net/RequestRecords.h"
#include "shell/GameHelper.h"
#include "shell/player/UserDataController.h"
#include "shell/widgets/MascotSway.h"

namespace tuppo {
namespace {

constexpr const char* kPlaceNames[] = {"first", "second", "third"};
constexpr const char* kUnranked = "999+";
constexpr float kSwayScale = 0.1F;
constexpr float kSwayDegrees = 5;
constexpr float kSwaySeconds = 0.3F;

std::string WinsText(int count) {
    return FillPlaceholders(GameHelper::GetTranslation("Pvp/Win"), {{"{count}", std::to_string(count)}});
}

const UserProfile& Profile() {
    return UserDataController::Instance().GetUserInfo();
}

}  // namespace

bool PvpRanking::IsMine(const std::string& id) {
    return id == Profile().unionId;
}

void PvpRanking::DoAnimForSheet(Node* rect, float deltaScale, float rotateValue, float duration) {
    MascotSway::Start(rect, deltaScale, rotateValue, duration);
}

void PvpRanking::OnCreate() {
    for (std::size_t i = 0; i < podium.size(); ++i) {
        const std::string place = kPlaceNames[i];
        podium[i] = {&Part<Text>(place + "NickName"), &Part<Text>(place + "Win"),
                     &Part<Image>(place + "Tuppo")};
    }
    selfRank = &Part<Text>("selfRank");
    selfNickName = &Part<Text>("selfNickName");
    selfWin = &Part<Text>("selfWin");
    selfTuppo = &Part<Image>("selfTuppo");
    content = &Part("content");
    noRanking = &Part("noRanking");
    // The own row reads 999+ and no wins until a reply arrives. An override of ShowGift is already
    // called here, so it can't count on anything a panel sets up after this method.
    ShowOwnRow(nullptr);
}

void PvpRanking::RequestRanking(int pageSize, int skippedRows) {
    // Leftover scrolling would carry the content away from the top again.
    content->FindInParents<ScrollView>()->StopMovement();
    content->SetPosition({});
    thisRequest.Renew();
    NetRequest::GetPvpTotalRank({.unionId = Profile().unionId, .pageNumber = 1, .pageSize = pageSize},
                                thisRequest.Bind([this, skippedRows](const std::string& reply) {
                                    ShowRanking(ReadJson<PvpRankResponse>(reply), skippedRows);
                                }));
}

// With three rows skipped, entries 0 to 2 go to the podium only, and entry 3 becomes the row of
// place 4. An empty reply keeps the old rows, but the own row is still redrawn.
void PvpRanking::ShowRanking(const PvpRankResponse& ranking, int skippedRows) {
    if (!ranking.rankingData.empty()) content->DestroyChildren();
    for (int i = 0; i < std::ssize(ranking.rankingData); ++i) {
        const RankingData& entry = ranking.rankingData[i];
        if (i < std::ssize(podium)) {
            ShowPlayer(podium[i], entry);
            DoAnimForSheet(&podium[i].tuppo->GetNode(), kSwayScale, kSwayDegrees, kSwaySeconds);
        }
        if (i >= skippedRows) AddRow(entry, i + 1);
    }
    if (!ranking.rankingData.empty()) noRanking->SetActive(false);
    ShowOwnRow(ranking.myRank ? &*ranking.myRank : nullptr);
}

void PvpRanking::AddRow(const RankingData& entry, int place) {
    Node& row = Templates::Instantiate("Prefabs/Pvp/PvpWinItemPane", *content);
    row.At<Text>("Rank/Text").SetText(std::to_string(place));
    ShowPlayer({&row.At<Text>("NickName"), &row.At<Text>("Win"), &row.At<Image>("TuppoBG/Tuppo")}, entry);
    ShowGift(row, &entry);
}

void PvpRanking::ShowOwnRow(const RankingData* myRank) {
    // A missing record and a rank of 0 both count as unranked.
    selfRank->SetText(myRank && myRank->rank > 0 ? std::to_string(myRank->rank) : kUnranked);
    selfWin->SetText(WinsText(myRank ? myRank->successCount : 0));
    selfNickName->SetText(Profile().nickname);
    ShowTuppo(*selfTuppo, Profile().skinId);
    ShowGift(*selfNickName->GetNode().Parent(), myRank);
}

void PvpRanking::ShowPlayer(const PodiumPlace& views, const RankingData& entry) {
    views.nickName->SetText(entry.nickname);
    views.win->SetText(WinsText(entry.successCount));
    // The player's own entry takes its skin from the local profile, so a skin changed just now
    // shows even if the reply carries another.
    ShowTuppo(*views.tuppo, IsMine(entry.unionId) ? Profile().skinId : entry.skinId);
}

}  // namespace tuppo
