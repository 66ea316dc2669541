/*
 * Opens and closes popups on a real panel layer and checks their scale, their order and whether
 * the layer blocks input. Panels stay in the layer after closing, scaled to 0, so these tests are
 * mostly about what one popup's animation does to another's.
 */
#include "engine/template/Templates.h"
#include "shell/popups/PopUpManager.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

class PopUpManagerTest : public SessionTest {
protected:
    static float ScaleOf(const char* name) { return Scenes::Find(name)->Scale().x; }

    static constexpr const char* kCard = "PopupMyCardPanel(Clone)";
    static constexpr const char* kSettings = "PopupSettingPanel(Clone)";
    PopUpManager& popups = PopUpManager::Instance();
    Node& root = Templates::Instantiate("Prefabs/PopupPanel/PopupPanel", Scenes::Stage());

    PopUpManagerTest() { popups.SetRoot(root); }
};

TEST_F(PopUpManagerTest, ASecondOpeningReplaysTheScaleInOfTheSamePanel) {
    EXPECT_FALSE(root.BlocksInput());
    popups.ShowMyCard();
    Wait(0.3);
    EXPECT_EQ(ScaleOf(kCard), 1);
    // The scale falls back to 0 and grows again, and the single child shows that no second panel
    // was made.
    popups.ShowMyCard();
    EXPECT_EQ(ScaleOf(kCard), 0);
    Wait(0.3);
    EXPECT_EQ(ScaleOf(kCard), 1);
    EXPECT_EQ(root.ChildCount(), 1);
}

TEST_F(PopUpManagerTest, APopupOpenedWhileAnotherClosesStays) {
    popups.ShowMyCard();
    Tap("CloseMyCard");
    EXPECT_FALSE(Scenes::Find(kCard)->IsInteractable());
    // Opened while the card is still shrinking. The end of that closing must not hide the layer
    // under the new popup.
    popups.ShowSetting("game");
    Wait(0.5);
    EXPECT_EQ(ScaleOf(kCard), 0);
    EXPECT_NE(FindPressable("CloseSetting"), nullptr);
}

TEST_F(PopUpManagerTest, APopupLeftOpenDoesNotComeBackWithTheNextOne) {
    popups.ShowMyCard();
    popups.ShowSetting("game");
    Tap("CloseSetting");
    Wait(0.35);
    EXPECT_EQ(root.Alpha(), 0);
    popups.ShowSetting("game");
    Wait(0.1);
    // The card was never closed itself, so it would reappear with the layer if its scale were not
    // reset.
    EXPECT_EQ(ScaleOf(kCard), 0);

    popups.CloseAllPopup();
    Wait(0.5);
    EXPECT_EQ(ScaleOf(kSettings), 0);
    EXPECT_FALSE(root.BlocksInput());
    EXPECT_FALSE(popups.isPopupShowing);
}

TEST_F(PopUpManagerTest, OnlySomeFacadesBringTheLayerAboveLaterScreens) {
    Scenes::Stage().AddChild("game screen");
    popups.ShowMyCard();
    EXPECT_EQ(root.SiblingIndex(), 0);
    popups.ShowSetting("game");
    // The layer moves from 0 to 1, above the game screen added after it.
    EXPECT_EQ(root.SiblingIndex(), 1);
}

}  // namespace
}  // namespace tuppo
