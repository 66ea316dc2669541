/*
 * Checks which skins a player owns, may choose and can win. The expected lists name the skins that
 * are missing, because most of the catalogue is present. What the chooser shows depends on state
 * shared with other singletons, the general config and the event config, so the tests set those up
 * before they ask.
 */
#include "shell/player/SkinController.h"

#include "engine/store/Prefs.h"
#include "modes/events/ZubActivityConfig.h"
#include "shell/TuppoConfig.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;

class SkinControllerTest : public SessionTest {
protected:
    static std::vector<int> AllBut(const std::vector<int>& present) {
        std::vector<int> missing;
        // The catalogue runs from 0 to 40, so a new skin needs a higher limit here or its absence
        // goes unnoticed.
        for (int id = 0; id <= 40; ++id) {
            if (std::ranges::count(present, id) == 0) missing.push_back(id);
        }
        return missing;
    }

    std::vector<int> Unlisted() {
        std::vector<int> listed;
        for (const SkinData& skin : skins.GetSkinPanelList()) listed.push_back(skin.skinId);
        return AllBut(listed);
    }

    SkinController& skins = SkinController::Instance();
};

TEST_F(SkinControllerTest, TheOwnedListStartsWithSkinZeroAndOnlyGrows) {
    EXPECT_TRUE(skins.HasOwner(0));
    EXPECT_EQ(Prefs::GetString("UserSkins"), "[0]");
    // The second 9 adds nothing, and the list keeps the order in which skins were gained: 0, 9, 3.
    for (const int id : {9, 3, 9}) skins.AddNewSkin(id);
    EXPECT_EQ(Prefs::GetString("UserSkins"), "[0,9,3]");
}

TEST_F(SkinControllerTest, TheChooserFollowsTheFilterTheEventsAndWhatIsOwned) {
    EXPECT_THAT(Unlisted(), ElementsAre(14, 26, 27, 28, 29, 30, 31, 32, 33, 35, 39));
    TuppoConfig::Instance().SetDefaultConfig();
    ZubActivityConfig::Instance().SetupConfigData(
        R"({"oneYear":{"activityEnter":true},"blindBoxParty":{"activityEnter":true}})");
    // Compared with the first list, 35 has come in and 36 has dropped out.
    EXPECT_THAT(Unlisted(), ElementsAre(14, 26, 27, 28, 29, 30, 31, 32, 33, 36, 39));

    ZubActivityConfig::Instance().SetupConfigData(
        R"({"blindBoxParty":{"conditionConfig":{"special":{"activityEnter":true}}}})");
    // Owning a skin is enough to list it: 14 and 26 were missing from both earlier lists, and 36
    // from the second. The new event data replaces the old, so 35 is gone again while 39 has come
    // in.
    for (const int id : {14, 26, 36}) skins.AddNewSkin(id);
    EXPECT_THAT(Unlisted(), ElementsAre(27, 28, 29, 30, 31, 32, 33, 35));
}

TEST_F(SkinControllerTest, PrizesArePlainUnfilteredAndNew) {
    TuppoConfig::Instance().SetDefaultConfig();
    skins.AddNewSkin(5);
    // Skins 0 and 5 are missing because they are owned already. Skin 40 is no prize either,
    // although the chooser lists it.
    EXPECT_THAT(AllBut(skins.GetAvaliableSkins()),
                ElementsAre(0, 5, 14, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 39, 40));
}

TEST_F(SkinControllerTest, ANumberOutsideTheCatalogueShowsSkinZero) {
    EXPECT_EQ(skins.getSkinFromId(40).Name(), "Textures/TuppoIcon/tuppo40");
    for (const int id : {-1, 41}) EXPECT_EQ(skins.getSkinFromId(id).Name(), "Textures/TuppoIcon/tuppo0");
}

}  // namespace
}  // namespace tuppo
