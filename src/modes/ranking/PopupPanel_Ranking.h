#pragma once

#include <optional>

#include "shell/popups/Popup.h"

namespace tuppo {

struct PersonalRankResponseData;
struct SelfRankData;

/// The first page of today's personal ranking, and the player's own row.
class PopupPanel_Ranking : public Popup<PopupPanel_Ranking> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupRankingPanel";

    /// A failed request leaves the rows as they were.
    void UpdatePageData();
    void UpdateRankShow(const PersonalRankResponseData& data);
    void CloseRanking();

private:
    void OnCreate() override;
    void ResetContent();
    void ShowOwnRow(const std::optional<SelfRankData>& self);
    const Sprite& BadgeOf(int place) const;

    Sprite rankFirst;
    Sprite rankSecond;
    Sprite rankThird;
    Sprite rankDefault;
    Sprite rankBg;
    Sprite rankBg1;
    Node* content = nullptr;
    Scope opening;
};

}  // namespace tuppo
