/*
 * Loads the crazy-third ranking and spreads it over the list, the podium and the player's own row.
 * UpdatePageData sends the request, and its reply goes to UpdateRankShow, which sets the
 * visibility of every section anew, so that it can run repeatedly on the same popup.
 */
#include "modes/crazy/PopupPanel_CrazyRanking.h"

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/ReusedItems.h"
#include "modes/crazy/CrazyThirdRankManager.h"
#include "modes/crazy/PopupPanel_CrazyRankingItem.h"
#include "services/net/RankingRecords.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_CrazyRanking, CloseRanking)

void PopupPanel_CrazyRanking::OnCreate() {
    rankPrize = Part("rankPrize").Children();
    itemItemRef = &Part("itemItemRef");
    listParent = &Part("listParent");
    content = &Part("content");
    contentEmpty = &Part("contentEmpty");
    waiting = &Part("waiting");
    rankSelf = &Part<PopupPanel_CrazyRankingItem>("rankSelf");
}

void PopupPanel_CrazyRanking::UpdatePageData() {
    // Puts the list back at its start, in case it was scrolled before.
    listParent->SetPosition({});
    opening.Renew();
    // The callback captures `this`, so it is bound to the scope that was just renewed.
    CrazyThirdRankManager::Instance().GetCrazyRankingList(
        opening.Bind([this](const CrazyRankingData& data) { UpdateRankShow(data); }));
}

void PopupPanel_CrazyRanking::UpdateRankShow(const CrazyRankingData& data) {
    const int count = static_cast<int>(data.l.size());
    waiting->SetActive(false);
    content->SetActive(count > 0);
    contentEmpty->SetActive(count == 0);

    // Must come before the loop, which expects a child for each index below `count`.
    ShowReusedItems(*listParent, *itemItemRef, count);
    for (int i = 0; i < count; ++i)
        listParent->Child(i).Get<PopupPanel_CrazyRankingItem>().UpdateData(data.l[i]);
    for (int i = 0; i < std::ssize(rankPrize); ++i) {
        // Places beyond the list are hidden: with two entries, places 0 and 1 are filled and any
        // further ones are off.
        rankPrize[i]->SetActive(i < count);
        if (i < count) UpdatePrizeData(*rankPrize[i], data.l[i]);
    }

    const bool isRanked = data.o && data.o->rankIndex >= 0;
    rankSelf->GetNode().SetActive(isRanked);
    // The opposite of the line above, so either the own row or the unranked part shows, never
    // both.
    Part("unranked").SetActive(!isRanked);
    if (isRanked) rankSelf->UpdateData(*data.o);
}

void PopupPanel_CrazyRanking::UpdatePrizeData(Node& place, const CrazyRankingItem& entry) {
    place.At<Image>("Image").SetSprite(PopupPanel_CrazyRankingItem::SkinOf(entry));
    place.At<Text>("Text").SetText(entry.nickName);
}

void PopupPanel_CrazyRanking::CloseRanking() {
    Log::Debug("close ranking");
    CloseWithAnimation();
}

}  // namespace tuppo
