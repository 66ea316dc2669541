#pragma once

#include <functional>

#include "modes/crazy/CrazyEventManager.h"

namespace tuppo {

struct CrazyRankingData;

/// The event that ranks those who pass the crazy-third level by the time that they needed.
class CrazyThirdRankManager : public CrazyEventManager<CrazyThirdRankManager> {
public:
    static ActivityConfigItem* ActivityData() { return ZubActivityConfig::Instance().CrazyThirdRank(); }

    /// A failure is logged, and `done` is then not called.
    void GetCrazyRankingList(std::function<void(const CrazyRankingData&)> done) const;
};

}  // namespace tuppo
