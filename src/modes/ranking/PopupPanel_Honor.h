#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

class Image;
class Text;

/// Shows who holds one of the day's three titles, with a tab for each.
class PopupPanel_Honor : public Popup<PopupPanel_Honor> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupHonorRankPanel";
    static constexpr int kKing = 0;
    static constexpr int kQuick = 1;
    static constexpr int kFirst = 2;

    void Show(int type);
    void ShowKing() { Show(kKing); }
    void ShowQuick() { Show(kQuick); }
    void ShowFirst() { Show(kFirst); }
    void Close() { CloseWithAnimation(); }

private:
    void OnCreate() override;
    void ShowHolder(int type);

    Text* Title = nullptr;
    Text* nickName = nullptr;
    Text* des = nullptr;
    Image* icon = nullptr;
    Scope showing;
};

}  // namespace tuppo
