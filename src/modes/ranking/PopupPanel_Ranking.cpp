/*
 * Lists a ranking page as rows taken from PrefabObject, with the player's own row apart from them.
 * Pages arrive in two ways, through the request in UpdatePageData and through the handler set in
 * OnCreate, and both end in UpdateRankShow, which rebuilds the list and settles the waiting and
 * empty signs. OnCreate must have run before, as it loads the sprites and finds the list node.
 */
#include "modes/ranking/PopupPanel_Ranking.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/ranking/PersonalRankingController.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"
#include "shell/widgets/PrefabObject.h"

namespace tuppo {
namespace {

constexpr const char* kRowTemplate = "Prefabs/PopupPanel/PopupRankingItem";

// Serves both the listed rows and the player's own, so it leaves badge and background to
// UpdateRankShow, which sets them for listed rows.
void FillRow(Node& row, int place, const std::string& nickname, int score, const Sprite& skin) {
    row.At<Text>("Rank/Number").SetText(std::to_string(place));
    row.At<Text>("Detail/Region/Text").SetText(nickname);
    row.At<Text>("Detail/Count/Number").SetText(std::to_string(score));
    row.At<Image>("Detail/Skin").SetSprite(skin);
}

}  // namespace

REGISTER_COMPONENT(PopupPanel_Ranking, CloseRanking)

void PopupPanel_Ranking::OnCreate() {
    rankFirst = Sprite::Load("Textures/PopupPanel/rank_first");
    rankSecond = Sprite::Load("Textures/PopupPanel/rank_second");
    rankThird = Sprite::Load("Textures/PopupPanel/rank_third");
    rankDefault = Sprite::Load("Textures/PopupPanel/rank_other");
    rankBg = Sprite::Load("Textures/PopupPanel/rank_tuppo_default_bg");
    rankBg1 = Sprite::Load("Textures/PopupPanel/rank_tuppo_top_bg");
    content = &GetNode().At("Content/ScrollView/Viewport/Content");
    ResetContent();
    // The controller has a single handler slot, so this replaces an earlier one. A reply without a
    // page is ignored here, whereas UpdatePageData treats it as an empty page.
    PersonalRankingController::Instance().onRankingDataUpdate = Bind([this](const auto& page) {
        if (page) UpdateRankShow(*page);
    });
}

void PopupPanel_Ranking::ResetContent() {
    // The layout gives the list its height back, for whatever rows it then has.
    content->SetSizeDelta({});
    content->SetPosition({});
}

void PopupPanel_Ranking::UpdatePageData() {
    ResetContent();
    // Drops the callback of an earlier opening, so a late reply to it cannot replace the rows of
    // this one.
    opening.Renew();
    PersonalRankingController::RequestPage(PersonalRankingController::kFirstPage,
                                           PersonalRankingController::kPageSize,
                                           opening.Bind([this](const auto& page) {
                                               UpdateRankShow(page.value_or(PersonalRankResponseData()));
                                           }));
}

void PopupPanel_Ranking::UpdateRankShow(const PersonalRankResponseData& data) {
    // The old rows leave the list first; otherwise a page of 10 after one of 40 could still show
    // rows of the longer page.
    for (Node* row : content->Children()) row->SetParent(Scenes::Backstage());
    for (int i = 0; i < std::ssize(data.rankingData); ++i) {
        const PersonalRankData& entry = data.rankingData[i];
        // Places follow the order of the reply: index 0 is place 1, which also gets its own
        // background.
        const int place = i + 1;
        Node& row = PrefabObject::Instance().GetGameObject(kRowTemplate, i);
        FillRow(row, place, entry.nickname, entry.score,
                SkinController::Instance().getSkinFromNumber(entry.skinId));
        row.At<Image>("Rank").SetSprite(BadgeOf(place));
        row.At<Image>("Detail").SetSprite(place == 1 ? rankBg1 : rankBg);
        row.SetScale(1);
        row.SetParent(*content);
    }
    GetNode().At("Content/waiting").SetActive(false);
    GetNode().At("Content/empty").SetActive(data.rankingData.empty());
    ShowOwnRow(data.selfData);
}

void PopupPanel_Ranking::ShowOwnRow(const std::optional<SelfRankData>& self) {
    Node& row = GetNode().At("Content/SelfRank");
    row.SetActive(self.has_value());
    if (!self) return;
    // The reply gives place and score; nickname and skin come from the player's data held by the
    // game.
    FillRow(row, self->rank, UserDataController::Instance().GetUserInfo().nickname, self->score,
            SkinController::Instance().getUserSkin());
}

const Sprite& PopupPanel_Ranking::BadgeOf(int place) const {
    if (place == 1) return rankFirst;
    if (place == 2) return rankSecond;
    return place == 3 ? rankThird : rankDefault;
}

void PopupPanel_Ranking::CloseRanking() {
    Log::Debug("close ranking");
    CloseWithAnimation();
}

}  // namespace tuppo
