/*
 * Walks one promo ad through its life: refused before its Init, shown, refused again while
 * showing, clicked, hidden and shown anew. Show and failure events land in one list, compared at
 * the end.
 */
#include "adsdk/PromoAd.h"

#include "adsdk/ZubTerSDKKelvoPluginClient.h"
#include "engine/ui/Image.h"
#include "support/game/GameTest.h"

namespace tuppo::ZubSDK {

namespace {

using PromoAdTest = SessionTest;

TEST_F(PromoAdTest, ShowsOneLoadedVideoAtATime) {
    std::vector<std::string> heard;
    const Scope scope;
    PromoAd::OnShow.Subscribe(scope, [&](const std::string& id) { heard.push_back(id); });
    PromoAd::ShowFailed.Subscribe(
        scope, [&](const std::string&, const std::string& reason) { heard.push_back(reason); });
    const auto show = [this] {
        PromoAd::Show("house");
        Wait(0.5);
    };
    ZubTerSDKKelvoPluginClient::GetZubTerSDKKelvoPluginClient().Init();
    show();
    EXPECT_FALSE(PromoAd::IsAvailable("house"));

    PromoAd::Init("house");
    // Nothing is pressable after this show. The half second waited inside it comes before the next
    // show, which does bring up the picture.
    show();
    EXPECT_FALSE(FindPressable("ClickPromo"));
    show();
    Look("ad-promo");
    // The reference is kept past Hide, to check that the same image has let go of its sprite.
    Image& picture = FindVisible("m_rawImage")->Get<Image>();
    EXPECT_TRUE(picture.GetSprite());
    show();
    Tap("btn_video");
    Wait(0.3);
    EXPECT_TRUE(ShowsTerm("SampleAd/LeadsNowhere"));

    PromoAd::Hide();
    Wait(1);
    EXPECT_FALSE(FindPressable("ClickPromo"));
    EXPECT_FALSE(picture.GetSprite());
    show();
    EXPECT_TRUE(FindPressable("ClickPromo"));
    EXPECT_THAT(heard, testing::ElementsAre("Not Available.", "house", "Is showing.", "house"));
}

}  // namespace

}  // namespace tuppo::ZubSDK
