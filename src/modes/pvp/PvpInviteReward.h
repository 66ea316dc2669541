#pragma once

#include "modes/pvp/PvpAlert.h"

namespace tuppo {

struct RankingData;

/// Shows the gift that the player's place in the ranking has won, once the season is over.
class PvpInviteReward : public PvpAlert {
public:
    static void Show(const RankingData& rankData);

private:
    void OnCreate() override { Open(Part("mBgView"), Part("mAlertView")); }

    static inline Handle<PvpInviteReward> _currentAlert;
};

}  // namespace tuppo
