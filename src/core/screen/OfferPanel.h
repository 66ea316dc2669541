#pragma once

#include <memory>
#include <string>

#include "core/board/GameData.h"
#include "core/screen/InGamePanel.h"
#include "platform/ShareSheet.h"

namespace tuppo {

/// The base of the panels that offer an item for a video or a share, while the play clock stands still.
class OfferPanel : public InGamePanel {
public:
    /// Hears whether the item was granted, once the panel has closed. It may be empty.
    using Callback = std::function<void(bool granted)>;

    void OnClickConfirm();
    void OnClickClose() { Hide(false); }

protected:
    void Offer(std::shared_ptr<GameData> level, GameItemType item, Callback callback);
    GameItemStatus Status() const { return gameData->ItemStatus(targetItem); }
    /// The analytics event that says how a video or a share ended.
    virtual std::string OutcomeEvent() const = 0;

    GameItemType targetItem = GameItemType::UnDo;

private:
    void ShowItem();
    void ShowBadge();
    void OnADResult(bool rewarded);
    void OnShareResult(ShareResult result, const std::string& target);
    void Hide(bool result);
    std::string OfferScene() const { return "scene_pop_" + Name(targetItem); }

    std::shared_ptr<GameData> gameData;
    Callback callBack;
};

}  // namespace tuppo
