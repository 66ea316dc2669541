#pragma once

#include <string>

#include "shell/player/UserProfile.h"
#include "shell/popups/Popup.h"

namespace tuppo {

class Image;
class Text;

/// A place in the country ranking, or in one of its countries: "No. 3".
std::string PlaceText(int rank);
/// Of a player as the country ranking lists them.
Sprite SkinOf(const UserProfile& player);

/// The card of a player in the home screen's country circle.
class PopupPanel_CountryUser : public Popup<PopupPanel_CountryUser> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PupupCountryUserPanel";

    /// `rank` is the player's place within the country.
    void Show(const UserProfile& userInfo, int rank);
    void Close() { CloseWithAnimation(); }

private:
    void OnCreate() override;

    Text* Title = nullptr;
    Text* nickName = nullptr;
    Text* des = nullptr;
    Image* icon = nullptr;
};

}  // namespace tuppo
