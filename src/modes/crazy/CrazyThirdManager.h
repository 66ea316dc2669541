#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/Lifetime.h"
#include "modes/crazy/CrazyEventManager.h"

namespace tuppo {

/// The crazy-third challenge: its tries, and the server's record of each start and finish.
///
/// Its callbacks may run seconds later, so Bind them to their owner.
class CrazyThirdManager : public CrazyEventManager<CrazyThirdManager> {
public:
    using RankCallback = std::function<void(bool show, const std::string& rankText)>;

    /// Null without the event. It lasts only until the event configuration is loaded again.
    static ActivityConfigItem* ActivityData();
    /// The free tries: those left, and those granted. What is absent or no integer reads as 0.
    std::pair<int, int> GetActivityCount() const;
    /// Milliseconds until the event ends; 0 without it.
    std::int64_t GetCountDownTime() const;
    void UpdateLeftCount(int count);

    /// Calls `start` when the player may play: at once for a free try, else once a video or a share has
    /// paid for one. Never when the player declines.
    void CheckChance(const std::function<void(bool byAd)>& start);
    /// Registers a try and then calls `then`; or `failed`, and the try is not counted.
    void UploadStartGame(bool byAd, std::function<void()> then, std::function<void()> failed);
    /// Reports the running level's end. `done` does not hear of a failed request.
    void UploadGameResult(bool success, int skinId, RankCallback done);

    /// Of the last registered start.
    std::string RequestToken;
    /// How many players had passed the challenge at that start.
    std::int64_t TotalSuccessCount = 0;

private:
    Scope latestStart;
};

}  // namespace tuppo
