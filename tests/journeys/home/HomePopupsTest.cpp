#include "engine/audio/Audio.h"
#include "engine/store/Prefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journeys/home/HomeJourney.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/TuppoConfig.h"
#include "shell/player/SkinController.h"
#include "shell/player/Stored.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HomePopups : public HomeJourney {
protected:
    HomePopups() { scenario = standins::LoadScenario("plain"); }

    void Open(std::string_view button) {
        Tap(button);
        Wait(0.4);
    }
    static int WornSkin() { return Stored::Load<UserProfile>("UserInfo")->skinId; }
    static Node& SkinCell(int page, int index) {
        return Scenes::Find(fmt::format("Content{}", page))->Child(index);
    }
    static std::string MarkedSkin() {
        return FindVisible("SelectTag")->Parent()->At<Image>("Image").GetSprite().Name();
    }
    std::vector<int> SkinsSent() const {
        std::vector<int> skins;
        for (const standins::LoggedRequest& request : Server().RequestLog()) {
            if (request.path.ends_with("/updateUserSkin"))
                skins.push_back(ParseJson(request.body).at("skinId"));
        }
        return skins;
    }
};

TEST_F(HomePopups, SettingsSwitchTheMusicAndOpenOnlyLinksThatAreSet) {
    GoHome();
    Open("ShowSetting");
    EXPECT_THAT(TextOf("Info"),
                testing::StartsWith("UID:" + UserDataController::Instance().GetUserInfo().id + " | "));
    EXPECT_EQ(FindVisible("Content/ButtonPrivacy"), nullptr);
    EXPECT_EQ(FindVisible("Content/Button"), nullptr);

    Tap("music/Switch");
    Tap("shock/Switch");
    EXPECT_EQ(Audio::CurrentMusic(), "");
    EXPECT_EQ(FindVisible("music/Switch")->Get<Image>().GetSprite().Name(),
              "Textures/PopupPanel/pop-setting-off");
    Look("home-settings");
    Tap("music/Switch");
    EXPECT_EQ(Audio::CurrentMusic(), "Audio/home-bgm");
    EXPECT_EQ(Prefs::GetString("Setting"), R"({"voice":true,"music":true,"shock":false,"chat":true})");

    Open("UserAgreement");
    EXPECT_TRUE(ShowsTerm("Link/Missing"));
    Settings::Current().termsUrl = "https://example.org/terms";
    Settings::Current().privacyUrl = "https://example.org/privacy";
    Settings::Current().chatUrl = "https://example.org/chat";
    for (const char* link : {"UserAgreement", "PrivacyAgreement", "ShowGameCircle", "ShowFriendCircle"})
        Tap(link);
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.org/terms", "https://example.org/privacy",
                                           "https://example.org/chat", "https://example.org/chat"));
}

TEST_F(HomePopups, SettingsOfferConsentAtHomeAndGivingUpInAGame) {
    scenario.ads.consentArea = true;
    GoHome();
    Open("ShowSetting");
    Look("home-settings-consent");
    Open("ShowPrivacy");
    Tap("acceptBtn");
    Tap("CloseSetting");

    Tap("ShowChallenge");
    Wait(1);
    PopUpManager::Instance().ShowSetting("game");
    Wait(0.4);
    Look("home-settings-game");
    for (const char* name : {"Info", "UserAgreement", "PrivacyAgreement", "ButtonPrivacy"})
        EXPECT_EQ(FindVisible(name), nullptr) << name;
    Tap("music/Switch");
    Tap("music/Switch");
    EXPECT_EQ(Audio::CurrentMusic(), "Audio/game-bgm");
    Open("Giveup");
    EXPECT_NE(FindVisible("PopupGiveupPanel(Clone)"), nullptr);
    EXPECT_EQ(FindVisible("PopupSettingPanel(Clone)"), nullptr);
}

TEST_F(HomePopups, ASkinIsWornOnlyWhenOwnedAndConfirmed) {
    GoHome();
    for (const int id : {2, 7, 12}) SkinController::Instance().AddNewSkin(id);
    Open("ShowChangeClothes");
    Look("home-skins");
    EXPECT_EQ(FindVisible("LeftSwitchBtn"), nullptr);
    EXPECT_EQ(SkinCell(0, 1).At<Image>("Image").GetColor(), Color::Black());
    for (const int index : {0, 1, 2}) Tap(SkinCell(0, index));
    EXPECT_EQ(MarkedSkin(), "Textures/TuppoIcon/tuppo2");
    Open("CloseSkins");
    EXPECT_EQ(WornSkin(), 0);
    EXPECT_THAT(SkinsSent(), ElementsAre(3));

    Open("ShowChangeClothes");
    EXPECT_EQ(MarkedSkin(), "Textures/TuppoIcon/tuppo0");
    Tap("ClickMovetoRightPage");
    Tap(SkinCell(1, 3));
    Open("ClickOk");
    EXPECT_EQ(WornSkin(), 12);
    Open("ShowChangeClothes");
    EXPECT_EQ(TextOf("TextPageNum"), "2/4");
    EXPECT_EQ(MarkedSkin(), "Textures/TuppoIcon/tuppo12");
}

TEST_F(HomePopups, SkinsWonSinceTheLastOpeningAreInTheChooser) {
    GoHome();
    Open("ShowChangeClothes");
    Open("CloseSkins");
    for (int id = 0; id < SkinController::SKIN_COUNT; ++id) SkinController::Instance().AddNewSkin(id);
    UserDataController::Instance().SetUserSkin(40);
    Open("ShowChangeClothes");
    Look("home-skins-last-page");
    EXPECT_EQ(TextOf("TextPageNum"), "5/5");
    EXPECT_EQ(FindVisible("Content4")->ChildCount(), 5);
    EXPECT_EQ(FindVisible("RightSwitchBtn"), nullptr);
    Tap("ClickMoveToLeftPage");
    Tap(SkinCell(3, 0));
    EXPECT_EQ(MarkedSkin(), "Textures/TuppoIcon/tuppo27");
}

TEST_F(HomePopups, TheProfileCardShowsTheRecordAsItIsAtEachOpening) {
    GoHome();
    UserDataController& player = UserDataController::Instance();
    Open("ShowMyCard");
    Look("home-card");
    EXPECT_EQ(TextOf("Profile/ID"), "ID:" + Device::Get().UniqueId().substr(0, 8));
    EXPECT_THAT(TextOf("Profile/Birthday"),
                testing::AllOf(HasSubstr("2025"), HasSubstr("12"), Not(HasSubstr("03"))));
    EXPECT_EQ(TextOf("Group/Text"), Localization::Translate("Profile/no_Join"));
    Open("CloseMyCard");

    player.SetUserNickName("<color=#FF0000>{[count]}</color>");
    for (const bool won : {true, false, true}) player.AddResult(won);
    Open("ShowMyCard");
    Look("home-card-wins");
    EXPECT_EQ(TextOf("Profile/NickName"), "<color=#FF0000>{[count]}</color>");
    EXPECT_THAT(TextOf("Profile/Record"), HasSubstr("2"));
    EXPECT_THAT(TextOf("Group/Text"), HasSubstr("2"));
    EXPECT_THAT(TextOf("Try/Text"), testing::AllOf(HasSubstr("3"), Not(HasSubstr("color"))));
}

TEST_F(HomePopups, ANameInAnyScriptShowsWholeOnTheCardAndStaysAsItWasStored) {
    GoHome();
    UserDataController& player = UserDataController::Instance();
    std::string longName;
    for (int i = 0; i < 10'000; ++i) longName += i % 5 ? "क्ष" : "👍🏽";
    for (const std::string& name :
         {std::string("Zoë 👨‍👩‍👧 ශ්‍රී 🇰🇷"), std::string("שלום 😀 مرحبا"),
          std::string("a\U0001F3FD \U0001F1F0 1\uFE0F\u20E3"), longName}) {
        player.SetUserNickName(name);
        const std::string stored = Prefs::GetString("UserInfo");
        Open("ShowMyCard");
        EXPECT_EQ(FindVisible("Profile/NickName")->Get<Text>().Arrange().missing, 0) << name.substr(0, 40);
        Open("CloseMyCard");
        EXPECT_EQ(player.GetUserInfo().nickname, name);
        EXPECT_EQ(Prefs::GetString("UserInfo"), stored);
    }
}

TEST_F(HomePopups, ADeepNameOnTheCardKeepsClearOfTheIdLine) {
    GoHome();
    for (const char* name : {"ཀྵྨྱཱ", "ꦱꦸꦒꦶꦪꦺꦴ", "སྒྲུབ་པ", "Nguyễn ཀྵྨྱཱ"}) {
        UserDataController::Instance().SetUserNickName(name);
        Open("ShowMyCard");
        EXPECT_GT(InkOf(FindVisible("Profile/NickName")->Get<Text>()).min.y,
                  FindVisible("Profile/ID")->WorldRect().max.y)
            << name;
        if (name == std::string_view("ཀྵྨྱཱ")) Look("card-deep-name");
        Open("CloseMyCard");
    }
}

TEST_F(HomePopups, EachPosterAddressIsShownOnceButOnlyWhenItsPictureCame) {
    scenario.server.poster = true;
    Reply("poster.png", {.body = "not a picture"});
    GoHome(Dialogs::Keep);
    EXPECT_EQ(FindVisible("Poster"), nullptr);

    AnswerNormally("poster.png");
    ReopenHome();
    Look("home-poster");
    const std::string address = FindVisible("Poster")->Get<Image>().GetSprite().Name();
    EXPECT_EQ(Prefs::GetString(address), "1");
    Open("turn");
    EXPECT_THAT(OpenedLinks(), ElementsAre(address));
    EXPECT_EQ(FindVisible("Poster"), nullptr);
    ReopenHome();
    EXPECT_EQ(FindVisible("Poster"), nullptr);

    ConfigData& config = *TuppoConfig::Instance().configData;
    config.url += "?spring";
    config.shareUrl = "file:///etc/passwd";
    ReopenHome();
    Open("turn");
    EXPECT_THAT(OpenedLinks(), ElementsAre(address));
    EXPECT_EQ(Events("PushReview").size(), 2U);
    EXPECT_EQ(Events("ClickPush").size(), 2U);
}

}  // namespace
}  // namespace tuppo
