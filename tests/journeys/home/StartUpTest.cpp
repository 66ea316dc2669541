/*
 * Runs the start of the game from launch to home, with a server that answers, stays silent on a
 * route or cannot be reached. Progress is read from the loading slider, arrival from
 * Home::instance, and the profile from the stored "UserInfo" entry. Settings, stored data and the
 * first server answers have to be in place before Launch or GoHome, since the start uses them.
 * Answers changed later play a server that recovers while the bar waits.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/ui/Slider.h"
#include "journeys/home/HomeJourney.h"
#include "platform/Device.h"
#include "shell/TuppoConfig.h"
#include "shell/home/Home.h"
#include "shell/player/Stored.h"
#include "shell/player/UserDataController.h"
#include "standins/device/LocalPushMessaging.h"

namespace tuppo {
namespace {

class StartUp : public HomeJourney {
protected:
    static float Bar() { return Scenes::Stage().Part<Slider>("_processView").Value(); }
    static bool IsHome() { return static_cast<bool>(Home::instance); }
    // Call it only once a profile has been stored, because the result is unwrapped without asking
    // whether there was one.
    static UserProfile StoredProfile() { return Stored::Load<UserProfile>("UserInfo").value(); }
};

TEST_F(StartUp, FirstStartMakesAProfileAndOpensHomeWhenTheBarIsFull) {
    Launch();
    int frames = 0;
    // The limit of 600 frames ends the loop if home never opens, and the frame count below then
    // fails.
    for (float before = 0; !IsHome() && frames < 600; ++frames) {
        ASSERT_LE(Bar(), before + 1);
        before = Bar();
        if (frames == 60) Look("loading");
        screen.Frame();
    }
    // At no more than one step per frame, a bar that runs to 100 needs at least 100 frames.
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(100), testing::Le(105)));

    const UserProfile profile = StoredProfile();
    EXPECT_EQ(profile.unionId, Device::Get().UniqueId());
    EXPECT_EQ(profile.nickname, "tuppo" + profile.unionId.substr(0, 4));
    EXPECT_THAT(profile.id, testing::MatchesRegex("[0-9]{8}"));
    EXPECT_EQ(profile.country, "US");

    Wait(0.2);
    EXPECT_EQ(Server().AcceptedCount("/login"), 1);
    EXPECT_EQ(Server().RefusedCount(), 0);
    EXPECT_EQ(Events("MainPageView").size(), 1U);
    EXPECT_EQ(Audio::CurrentMusic(), "Audio/home-bgm");
}

TEST_F(StartUp, AStoredProfileOnlyGetsTheIdThatItLacks) {
    StartSession();
    const DateTime birthday = *DateTime::FromDate(2024, 5, 6);
    Stored::Save("UserInfo",
                 UserProfile{.unionId = "old", .nickname = "Ann", .avatar = "a", .birthday = birthday});
    GoHome();
    const UserProfile profile = StoredProfile();
    EXPECT_EQ(profile.id.size(), 8U);
    EXPECT_EQ(std::tie(profile.unionId, profile.nickname, profile.avatar, profile.birthday),
              std::tuple("old", "Ann", "a", birthday));

    // Runs the loading scene a second time: the id made by the first run must be kept, not drawn
    // again.
    Scenes::Load("LoadingScene");
    Wait(0.1);
    EXPECT_EQ(StoredProfile().id, profile.id);
}

TEST_F(StartUp, TheBarWaitsAt80UntilTheServerNamesACountry) {
    Serve("/findMe", "");
    Launch();
    Wait(20);
    EXPECT_EQ(Bar(), 80);
    // Six reloads in 20 seconds mean a gap of about three, so the next one falls within the 3.5
    // seconds below.
    EXPECT_EQ(CountLogged("Reload CountryCode !!!"), 6);
    ExpectError("Reload CountryCode !!!");

    AnswerNormally("/findMe");
    EXPECT_TRUE(WaitUntil(IsHome, 3.5));
}

TEST_F(StartUp, AConfigurationThatComesOnARetryIsUsed) {
    Fail("/getConfigData");
    ExpectError("Reload Config !!!");
    Launch();
    Wait(7);
    // With attempts about 0, 3, 6 and 9 seconds after the start, three have failed by now and the
    // fourth gets this answer.
    AnswerNormally("/getConfigData");
    ASSERT_TRUE(WaitUntil(IsHome, 3));
    EXPECT_EQ(CountLogged("Reload Config !!!"), 3);
    EXPECT_TRUE(TuppoConfig::Instance().Pvp().pvpPlayEntry);
}

TEST_F(StartUp, WithoutAServerHomeOpensAfterTheFourthAttemptAtTheConfiguration) {
    options.settingsFile = folder / "settings.json";
    WriteFile(options.settingsFile, R"({"gameServerUrl": "http://127.0.0.1:1"})");
    AllowError("127.0.0.1:1");
    ExpectError("Reload Config !!!");
    Launch();
    Wait(8.9);
    EXPECT_EQ(Bar(), 80);
    ASSERT_TRUE(WaitUntil(IsHome, 1));
    Wait(1);
    Look("home-offline");
    // Still three after the fourth failure: home opens instead of another reload.
    EXPECT_EQ(CountLogged("Reload Config !!!"), 3);
    EXPECT_THAT(TuppoConfig::Instance().configData.value().filterSkinArr, testing::Contains(36));
    EXPECT_TRUE(ShowsTerm("Home/Welcome"));
    EXPECT_TRUE(ShowsTerm("Home/EmptyCircle"));
    EXPECT_NE(FindPressable("ShowChallenge"), nullptr);
}

TEST_F(StartUp, PushMessagesAreStillHeardOnceTheLoadingSceneIsGone) {
    GoHome();
    session->Push().Deliver({{"type", "news"}, {"link", "L"}});
    Wait(0.1);
    EXPECT_EQ(CountLogged("Received a new message type:news poster: link:L"), 1);
}

}  // namespace
}  // namespace tuppo
