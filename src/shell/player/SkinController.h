#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/render/Sprite.h"

namespace tuppo {

/// One entry of the catalogue.
struct SkinData {
    int skinId = 1;
    std::string skinPath;
};

/// The catalogue of the mascot's skins, and which of them the player owns.
///
/// Ids here count from 0. The game server's count from 1.
class SkinController : public Singleton<SkinController> {
public:
    static constexpr int SKIN_COUNT = 41;
    static constexpr int SKIN_COUNT_PER_PAGE = 9;
    /// The skins that are not plain, with a word for how each is won.
    static const std::map<int, std::string_view> SkinControl;

    static std::vector<SkinData> SkinList();

    /// In the order in which they were won.
    const std::vector<int>& GetUserSkins();
    bool HasOwner(int skinId);
    void AddNewSkin(int skinId);

    /// Safe for any number that a server sends: one without a picture gives skin 0.
    Sprite getSkinFromId(int skinId) const;
    /// The same for a skin as the server counts them.
    Sprite getSkinFromNumber(int skinNumber) const;
    Sprite getUserSkin() const;

    /// What the chooser lists, owned or not.
    std::vector<SkinData> GetSkinPanelList();
    /// The pool of random prizes: the plain skins that are neither filtered nor owned.
    std::vector<int> GetAvaliableSkins();

private:
    std::vector<int> userSkins;
};

}  // namespace tuppo
