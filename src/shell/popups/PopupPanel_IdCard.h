#pragma once

#include "shell/player/UserProfile.h"
#include "shell/popups/Popup.h"

namespace tuppo {

/// The player's own card: name, skin, first day and wins.
class PopupPanel_IdCard : public Popup<PopupPanel_IdCard> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupMyCardPanel";

    void UpdatePageData();
    void CloseMyCard();

private:
    void OnCreate() override;
    void ShowProfile(const Node& profile) const;
    void ShowToday(const Node& today) const;

    UserProfile userinfo;
    UserRecord todayRecord;
    Sprite defaultAvatar;
};

}  // namespace tuppo
