#pragma once

#include <vector>

#include "shell/player/SkinController.h"
#include "shell/player/UserProfile.h"
#include "shell/popups/Popup.h"

namespace tuppo {

class Text;

/// The skin chooser. It shows the skins a page at a time, and those not owned as silhouettes.
class PopupPanel_Skin : public Popup<PopupPanel_Skin> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupSkinsPanel";

    /// Takes the list afresh, and shows the page of the worn skin with that skin marked.
    void refreshTuppoSkin();
    void UpdatePageData() { refreshTuppoSkin(); }
    /// Marks an owned skin. The server hears of it at once, the profile only with ClickOk.
    void ChangeSkin(int id);
    void UpdateCurrentSkin(int skinId);
    void ClickOk();
    void CloseSkins();
    void ClickMoveToLeftPage() { TurnTo(curPageNum - 1); }
    void ClickMovetoRightPage() { TurnTo(curPageNum + 1); }
    void UpdatePageNumUI();

private:
    void OnCreate() override;
    void TakeSkinList();
    void FillCell(int index);
    /// Does nothing for a page that does not exist.
    void TurnTo(int page);
    Node& Page(int page) const;

    std::vector<SkinData> skinList;
    int totalPageNum = 1;
    int curPageNum = -1;
    int currentId = 0;
    std::vector<int> myskins;
    UserProfile userinfo;
    Node* jumpToLeftBtn = nullptr;
    Node* jumpToRightBtn = nullptr;
    Text* pageNumText = nullptr;
};

}  // namespace tuppo
