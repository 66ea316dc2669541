/*
 * Draws one ranking entry as a row with its place, skin, name, id and time. Rows are reused for
 * other entries, so UpdateData sets the background and both place displays each time instead of
 * relying on their earlier state. SkinOf is separate because the podium needs the same skin
 * without a row.
 */
#include "modes/crazy/PopupPanel_CrazyRankingItem.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/net/RankingRecords.h"
#include "shell/GameHelper.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

// Places 1 to 3 get a medal picture, whose file name ends in the place.
constexpr int kMedalCount = 3;

}  // namespace

REGISTER_COMPONENT(PopupPanel_CrazyRankingItem)

void PopupPanel_CrazyRankingItem::OnCreate() {
    m_prizeImg = &Part<Image>("m_prizeImg");
    m_rankText = &Part<Text>("m_rankText");
    m_skinImg = &Part<Image>("m_skinImg");
    m_nicknameText = &Part<Text>("m_nicknameText");
    m_idText = &Part<Text>("m_idText");
    m_timeText = &Part<Text>("m_timeText");
}

Sprite PopupPanel_CrazyRankingItem::SkinOf(const CrazyRankingItem& entry) {
    // An icon code that is not an integer falls back to skin number 0.
    return SkinController::Instance().getSkinFromNumber(ParseInt(entry.iconCode).value_or(0));
}

void PopupPanel_CrazyRankingItem::UpdateData(const CrazyRankingItem& entry) {
    // Ids are compared, not nicknames, which two players could share.
    const bool isOwn = entry.unionId == UserDataController::Instance().GetUserInfo().unionId;
    GetNode().Get<Image>().SetSprite(isOwn ? "Textures/PopupPanel/CrazyRank/bg_crazy_item_self"
                                           : "Textures/PopupPanel/CrazyRank/bg_crazy_item");

    const bool hasMedal = entry.rankIndex >= 1 && entry.rankIndex <= kMedalCount;
    m_prizeImg->GetNode().SetActive(hasMedal);
    // Hides the parent of the text, so that whatever surrounds the number goes with it. Place 3
    // shows "ic_crazy_top3", place 4 the text "4".
    m_rankText->GetNode().Parent()->SetActive(!hasMedal);
    if (hasMedal) {
        m_prizeImg->SetSprite(fmt::format("Textures/PopupPanel/CrazyRank/ic_crazy_top{}", entry.rankIndex));
    } else {
        m_rankText->SetText(std::to_string(entry.rankIndex));
    }

    m_skinImg->SetSprite(SkinOf(entry));
    m_nicknameText->SetText(entry.nickName);
    m_idText->SetText("ID:" + GameHelper::ShortId(entry.unionId));
    m_timeText->SetText(GameHelper::GetDurationTime(entry.rankScore));
}

}  // namespace tuppo
