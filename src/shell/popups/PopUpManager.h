#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "engine/base/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace tuppo {

struct RoomInfoResponse;
struct UserProfile;

/// Shows and hides the popups, which all lie on one root. Each is made on first use and from then on
/// only scaled in and out. There is no stack: closing any popup hides the root, with all that is on it,
/// unless another one opens meanwhile.
class PopUpManager : public Singleton<PopUpManager> {
public:
    /// The root starts hidden.
    void SetRoot(Node& node);

    template <class T>
    T& GetPopup(bool needShow) {
        T& panel = T::Instance();
        Adopt(typeid(T), panel.GetNode());
        if (needShow) ShowPopup<T>(true);
        return panel;
    }
    template <class T>
    void ShowPopup(bool withAnim) {
        Show(typeid(T), withAnim);
    }
    /// A popup that is closing takes no more presses.
    template <class T>
    void ClosePopup(bool withAnim) {
        Close(typeid(T), withAnim);
    }
    void CloseAllPopup();

    /// Reloads the counts of the home screen's strip.
    void UpdateOverview();

    void ShowSetting(const std::string& type);
    void ShowMyCard();
    void ShowChangeClothes();
    void ShowPopupAd(const Sprite& poster, const std::string& turnUrl);
    void ShowGiveup(const std::string& type);
    void ShowGiveupLv3();

    void ShowRanking();
    void ShowCountryUser(const UserProfile& user, int rank);
    void ShowHonorRank(int openType);
    void ShowAnniversary();
    void ShowBlindbox();
    void ShowCrazyRanking();
    void ShowCrazyMenu();

    void StartAdventureSpecificationPanel(int mode);
    void ShowAdventureSuccess(const std::string& prizeId);
    void ShowAdventureFail();
    void ShowMyPrizePanel();
    void ShowAdventureRulePanel();

    using RoomCallback = std::function<void(const std::string& roomId)>;
    void ShowPvpMatchPanel(RoomCallback matchSuccess, RoomCallback cancelMatch, const std::string& roomId,
                           const std::string& oppId);
    void ShowPvpMatchPanelBeforeGame(const RoomInfoResponse& roomInfo);
    void ShowPvpRulePanel();
    void ShowPvpSuccessPanel(int playerScore, int opponentScore, int playerTuppoId, int opponentTuppoId,
                             bool isInvite);
    void ShowPvpFailPanel(int playerScore, int opponentScore, int playerTuppoId, int opponentTuppoId,
                          bool isInvite);
    void ShowPvpEqualityPanel(int playerScore, int opponentScore, int playerTuppoId, int opponentTuppoId,
                              bool isInvite);
    void ShowPvpTimePanel();
    void ShowPvpGetSkinPanel(int skinId);
    void ShowPvpTicketPanel(std::function<void(int count)> getTicketSuccess);
    void ShowPvpTotalWinPanel();

    /// Draws the popup layer above its siblings: the game screen and the mode screens.
    void BringToFront();

    bool isPopupShowing = false;

private:
    struct Panel {
        Handle<Node> node;
        Tween scaling;
    };

    template <class T>
    T& OpenInFront() {
        T& panel = GetPopup<T>(true);
        BringToFront();
        return panel;
    }

    void Adopt(std::type_index type, Node& node);
    void Show(std::type_index type, bool withAnim);
    void Close(std::type_index type, bool withAnim);
    void HideRoot();

    Handle<Node> root;
    std::map<std::type_index, Panel> components;
};

}  // namespace tuppo
