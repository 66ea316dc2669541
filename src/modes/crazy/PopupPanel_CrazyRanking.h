#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

class PopupPanel_CrazyRankingItem;
struct CrazyRankingData;
struct CrazyRankingItem;

/// The crazy-third top list, with a podium and the player's own row.
class PopupPanel_CrazyRanking : public Popup<PopupPanel_CrazyRanking> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupCrazyRankingPanel";

    /// A failed request leaves the popup as it was.
    void UpdatePageData();
    void UpdateRankShow(const CrazyRankingData& data);
    static void UpdatePrizeData(Node& place, const CrazyRankingItem& entry);
    void CloseRanking();

private:
    void OnCreate() override;

    /// The podium's places, the winner's first.
    std::vector<Node*> rankPrize;
    Node* itemItemRef = nullptr;
    Node* listParent = nullptr;
    Node* content = nullptr;
    Node* contentEmpty = nullptr;
    Node* waiting = nullptr;
    PopupPanel_CrazyRankingItem* rankSelf = nullptr;
    Scope opening;
};

}  // namespace tuppo
