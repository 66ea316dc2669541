/*
 * Fills a fresh dialog with the gift, short id and rank of one ranking entry; PvpPanel opens it
 * when the player taps the gift in their own row after play has ended.
 */
#include "modes/pvp/PvpInviteReward.h"

#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "services/net/RankingRecords.h"
#include "shell/GameHelper.h"

namespace tuppo {

REGISTER_COMPONENT(PvpInviteReward, Close)

void PvpInviteReward::Show(const RankingData& rankData) {
    const PvpInviteReward& dialog = Replace(_currentAlert, "Prefabs/Pvp/PvpInviteReward");
    ShowPvpGift(dialog.Part<Image>("mTwRewardImg"), rankData.rewardLabel);
    // Without an id the text of the template stays as it is.
    if (!rankData.unionId.empty())
        dialog.Part<Text>("mId").SetText("ID:" + GameHelper::ShortId(rankData.unionId));
    dialog.Part<Text>("mRank").SetText(FillPlaceholders(GameHelper::GetTranslation("Pvp/InviteRewardRank"),
                                                        {{"{rank}", std::to_string(rankData.rank)}}));
}

}  // namespace tuppo
