#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace tuppo {

class Image;
class Text;
struct PvpRankResponse;
struct RankingData;

/// The base of the panels that show the ranking of match wins: a podium, a list and the player's own row.
class PvpRanking : public Component {
public:
    static bool IsMine(const std::string& id);
    /// Starts a podium mascot's endless wobble.
    static void DoAnimForSheet(Node* rect, float deltaScale, float rotateValue, float duration);

protected:
    void OnCreate() override;
    /// Scrolls to the top and asks for the ranking. The list leaves out the first `skippedRows` places.
    /// A failure leaves what is shown, and only the latest request is answered.
    void RequestRanking(int pageSize, int skippedRows);
    /// Rows have no gift unless a panel gives them one. `rankingData` is null for an unranked player.
    virtual void ShowGift(Node& /*row*/, const RankingData* /*rankingData*/) {}

private:
    struct PodiumPlace {
        Text* nickName = nullptr;
        Text* win = nullptr;
        Image* tuppo = nullptr;
    };

    void ShowRanking(const PvpRankResponse& ranking, int skippedRows);
    void AddRow(const RankingData& entry, int place);
    void ShowOwnRow(const RankingData* myRank);
    static void ShowPlayer(const PodiumPlace& views, const RankingData& entry);

    std::array<PodiumPlace, 3> podium;
    Text* selfRank = nullptr;
    Text* selfNickName = nullptr;
    Text* selfWin = nullptr;
    Image* selfTuppo = nullptr;
    Node* content = nullptr;
    Node* noRanking = nullptr;
    Scope thisRequest;
};

}  // namespace tuppo
