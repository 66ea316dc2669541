/*
 * Builds the skin catalogue from consecutive ids and answers ownership from a list that is loaded
 * from the store and then kept in memory. The chooser's list and the prize pool both start from
 * all ids and drop some by ownership, by the SkinControl table and by the configured filter.
 * Pictures are found by id alone, whether or not the player owns the skin.
 */
#include "shell/player/SkinController.h"

#include <algorithm>

#include "modes/events/ZubActivityConfig.h"
#include "shell/TuppoConfig.h"
#include "shell/player/Stored.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr const char* kSkinsKey = "UserSkins";
constexpr int kFirstSkin = 0;

std::string PathOf(int skinId) {
    return "Textures/TuppoIcon/tuppo" + std::to_string(skinId);
}

// While there is no configuration, no skin counts as filtered.
bool IsFiltered(int skinId) {
    const std::optional<ConfigData>& config = TuppoConfig::Instance().configData;
    return config && std::ranges::count(config->filterSkinArr, skinId) > 0;
}

// Decides for skins the player lacks. Plain ones show unless filtered, 35 and 39 only while their
// event is on, and 40 at all times. The "golden" and "pvp" ones, such as 14 and 26, reach the last
// line, give false and stay hidden until owned.
bool IsListedBeforeOwned(int skinId) {
    const auto control = SkinController::SkinControl.find(skinId);
    if (control == SkinController::SkinControl.end()) return !IsFiltered(skinId);
    if (control->second == "anniversary") return ZubActivityConfig::Instance().IsAnniversaryOn();
    if (control->second == "blindbox") return ZubActivityConfig::Instance().IsBlindBoxSpecialOn();
    return control->second == "crazy_third";
}

}  // namespace

const std::map<int, std::string_view> SkinController::SkinControl = {
    {14, "golden"}, {26, "pvp"}, {27, "pvp"}, {28, "pvp"},         {29, "pvp"},      {30, "pvp"},
    {31, "pvp"},    {32, "pvp"}, {33, "pvp"}, {35, "anniversary"}, {39, "blindbox"}, {40, "crazy_third"},
};

std::vector<SkinData> SkinController::SkinList() {
    std::vector<SkinData> skins;
    skins.reserve(SKIN_COUNT);
    for (int id = 0; id < SKIN_COUNT; ++id) skins.push_back({id, PathOf(id)});
    return skins;
}

const std::vector<int>& SkinController::GetUserSkins() {
    // An empty list stands for "not loaded yet", and the fallback below holds skin 0, so a first
    // run does not leave it empty.
    if (!userSkins.empty()) return userSkins;
    if (auto stored = Stored::Load<std::vector<int>>(kSkinsKey)) {
        userSkins = std::move(*stored);
    } else {
        userSkins = {kFirstSkin};
        Stored::Save(kSkinsKey, userSkins);
    }
    return userSkins;
}

bool SkinController::HasOwner(int skinId) {
    return std::ranges::count(GetUserSkins(), skinId) > 0;
}

void SkinController::AddNewSkin(int skinId) {
    // HasOwner also loads the list, so the new id is added to the stored skins and the save below
    // cannot replace them with a list of one.
    if (!HasOwner(skinId)) userSkins.push_back(skinId);
    Stored::Save(kSkinsKey, userSkins);
}

Sprite SkinController::getSkinFromId(int skinId) const {
    return Sprite::Load(PathOf(skinId >= 0 && skinId < SKIN_COUNT ? skinId : kFirstSkin));
}

// Number 1 gives id 0 and 41 gives id 40. Number 42 becomes 41, which getSkinFromId turns into 0.
// Testing for a positive number first also keeps the subtraction from overflowing.
Sprite SkinController::getSkinFromNumber(int skinNumber) const {
    return getSkinFromId(skinNumber > 0 ? skinNumber - 1 : kFirstSkin);
}

Sprite SkinController::getUserSkin() const {
    return getSkinFromId(UserDataController::Instance().GetUserInfo().skinId);
}

std::vector<SkinData> SkinController::GetSkinPanelList() {
    std::vector<SkinData> skins = SkinList();
    std::erase_if(skins, [this](const SkinData& skin) {
        return !HasOwner(skin.skinId) && !IsListedBeforeOwned(skin.skinId);
    });
    return skins;
}

std::vector<int> SkinController::GetAvaliableSkins() {
    std::vector<int> pool;
    for (int id = 0; id < SKIN_COUNT; ++id) {
        if (!HasOwner(id) && !SkinControl.contains(id) && !IsFiltered(id)) pool.push_back(id);
    }
    return pool;
}

}  // namespace tuppo
