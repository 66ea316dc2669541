#pragma once

#include <vector>

#include "shell/popups/Popup.h"

namespace tuppo {

class Text;
struct MyPrizeData;

/// Shows the first three of the adventure prizes that the server lists for the player.
class MyPrizePanel : public Popup<MyPrizePanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/MyPrizePanel";

    void RefreshMyPrize();
    /// Opens the invitation to the players' chat.
    void StartDiscord();
    void Close() { CloseWithAnimation(); }

private:
    void OnCreate() override;
    void ShowPrizes(const std::vector<MyPrizeData>& prizes);

    Node* _emptyLayout = nullptr;
    Node* _prizeLayout = nullptr;
    Text* _id = nullptr;
    Scope opening;
};

}  // namespace tuppo
