#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.h"
#include "shell/popups/Popup.h"

namespace tuppo {

class Image;
class Text;

/// Gives match tickets: three for free once a day, and one for each of a few videos.
///
/// The game server keeps the tickets. The device stores only the day's claims, for the buttons.
class PvpTicketPanel : public Popup<PvpTicketPanel> {
public:
    enum class AccessType { Free, Ad };

    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpTicketPanel";
    static constexpr const char* TicketProdId = "1001";
    static constexpr int FreeCount = 3;
    static constexpr int RewardAdCount = 1;

    /// The request that changes the player's tickets by `count`.
    static Json TicketRecord(int count, std::string_view actionCode);

    /// `getTicketSuccess` gets the number of tickets once the server has recorded them.
    void RefreshUi(std::function<void(int count)> getTicketSuccess);
    void GetFreeTicket();
    void GetRewardAdTicket();
    /// False when no video could be shown; `onADResult` is then never called.
    bool ShowAD(std::function<void(bool rewarded)> onADResult, const std::string& scene);
    void Close();

private:
    void OnCreate() override;
    void ShowClaims();
    Task ShowHint();
    Task FollowMidnight();
    void UploadServer(AccessType type, int count, std::function<void(bool)> callback = {});
    bool IsOpen() const;

    Image* m_freeBtnImage = nullptr;
    Text* m_freeBtnText = nullptr;
    Image* m_adBtnImage = nullptr;
    Text* m_adBtnText = nullptr;
    Node* handView = nullptr;
    float freeFontSize = 0;

    int _getedFree = 0;
    int _getedRewardAd = 0;
    std::function<void(int)> _getTicketSuccess;
    Scope thisOpening;
};

}  // namespace tuppo
