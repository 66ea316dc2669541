/*
 * Checks the player's stored records as exact JSON text, so a renamed field, a changed order or
 * another number format fails here. Profile, daily counts, settings and owned skins each live
 * under their own key in Prefs, and the controllers read them on demand and write them back after
 * a change. The clock stands at a fixed start time, from which the expected login times and day
 * numbers follow. The last test uses server replies to see which country answers are stored.
 */
#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "shell/player/SettingController.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"
#include "support/game/NetTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using PlayerDataTest = SessionTest;

UserDataController& Player() {
    return UserDataController::Instance();
}

TEST_F(PlayerDataTest, ANewProfileIsStoredAtOnceAndAfterEachChange) {
    Player().GetUserInfo();
    EXPECT_TRUE(Prefs::HasKey("UserInfo"));
    Player().SetUserSkin(7);
    // The skin number given here must not replace the chosen one: 7 is still stored afterwards,
    // not 99.
    Player().SetBaseUserInfo({.id = "12345678", .unionId = "U", .skinId = 99});
    Player().SetUserNickName("Ann");
    // The login time is in milliseconds and names the same moment as the birthday, 10:00 UTC on 12
    // March 2025, since a new profile takes both from the clock.
    EXPECT_EQ(Prefs::GetString("UserInfo"),
              R"({"id":"12345678","unionId":"U","nickname":"Ann","avatar":"","country":"","skinId":7,)"
              R"("loginTime":1741773600000,"successTime":0,"birthday":"2025-03-12T10:00:00.0000",)"
              R"("totalJoinGroup":0})");
}

TEST_F(PlayerDataTest, AStoredProfileGetsALoginTimeAndForgetsItsCountry) {
    // A login time of 0 counts as not set and is replaced by the present time. The birthday must
    // survive reading and writing to the last digit of its fraction.
    Prefs::SetString("UserInfo",
                     R"({"unionId":"U","country":"DE","loginTime":0,"birthday":"2024-02-29T23:59:58.1230"})");
    const UserProfile& profile = Player().GetUserInfo();
    EXPECT_EQ(profile.country, "");
    const Json stored = ParseJson(Prefs::GetString("UserInfo"));
    EXPECT_EQ(stored["unionId"], "U");
    EXPECT_EQ(stored["loginTime"], kStartMillis);
    EXPECT_EQ(stored["birthday"], "2024-02-29T23:59:58.1230");
}

TEST_F(PlayerDataTest, ResultsAddUpAndANewDayClearsOnlyTodaysCounts) {
    // The stored day is long past, so today's 4 tries and 2 joins are dropped before the two
    // results are added. That gives 2 tries and 1 join today, while the totals go on from 10 to 12
    // and from 5 to 6.
    Prefs::SetString(
        "UserTodayRecord",
        R"({"tryDate":86400,"tryTimes":4,"todayJoinGroup":2,"totalTryTimes":10,"totalJoinGrop":5})");
    Player().AddResult(false);
    Player().AddResult(true);
    // The day is kept as its UTC midnight in seconds: 1741773600 less the 36000 seconds since
    // midnight is 1741737600.
    EXPECT_EQ(
        Prefs::GetString("UserTodayRecord"),
        R"({"tryDate":1741737600,"tryTimes":2,"todayJoinGroup":1,"totalTryTimes":12,"totalJoinGrop":6})");
    // The profile keeps a join count of its own, which starts from nothing here and does not take
    // over the 5 of the other record.
    EXPECT_EQ(ParseJson(Prefs::GetString("UserInfo"))["totalJoinGroup"], 1);

    Clock::SetVirtualNow(kStartMillis + 86'400'000);
    // Reading alone is enough to start the new day and to store the cleared counts.
    Player().GetUserTodayRecord();
    EXPECT_EQ(
        Prefs::GetString("UserTodayRecord"),
        R"({"tryDate":1741824000,"tryTimes":0,"todayJoinGroup":0,"totalTryTimes":12,"totalJoinGrop":6})");
}

TEST_F(PlayerDataTest, ASwitchFlipsWhatWasStored) {
    Prefs::SetString("Setting", R"({"voice":false,"music":true,"shock":true,"chat":true})");
    SettingController::Instance().SwitchSetting("music");
    // An unknown name throws and leaves the stored switches as they were.
    EXPECT_THROW(SettingController::Instance().SwitchSetting("volume"), std::invalid_argument);
    EXPECT_EQ(Prefs::GetString("Setting"), R"({"voice":false,"music":false,"shock":true,"chat":true})");
}

TEST_F(PlayerDataTest, DamagedRecordsAreKeptAsideAndTheDefaultsServe) {
    // Each record is damaged in another way: cut off in the middle, null, a number in place of a
    // flag, and a list with one entry of the wrong type.
    const std::map<std::string, std::string> damaged = {{"UserInfo", R"({"id":"123)"},
                                                        {"UserTodayRecord", "null"},
                                                        {"Setting", R"({"music":3})"},
                                                        {"UserSkins", R"([0,"x"])"}};
    for (const auto& [key, text] : damaged) {
        Prefs::SetString(key, text);
        ExpectError('"' + key + "\" is unreadable");
    }
    EXPECT_EQ(Player().GetUserInfo().loginTime, kStartMillis);
    EXPECT_EQ(Player().GetUserTodayRecord().tryTimes, 0);
    EXPECT_TRUE(SettingController::Instance().GetSetting().music);
    EXPECT_THAT(SkinController::Instance().GetUserSkins(), ElementsAre(0));
    for (const auto& [key, text] : damaged) {
        // The unreadable text moves to a key of its own, and the record's key holds a usable value
        // again.
        EXPECT_EQ(Prefs::GetString(key + ".damaged"), text);
        EXPECT_TRUE(ParseJson(Prefs::GetString(key)).is_structured());
    }
}

using CountryTest = NetTest;

TEST_F(CountryTest, OnlyANamedCountryIsKept) {
    std::vector<std::string> heard;
    // Returns the country that was stored, while heard collects what the callback was given, as
    // the two can differ. After the failed request the caller is told US, but US is not stored.
    const auto ask = [&] {
        Player().GetMyCountry([&](const std::string& country) { heard.push_back(country); });
        AwaitReplies();
        return ReadJson<UserProfile>(Prefs::GetString("UserInfo")).country;
    };
    ReplyWithCode(500);
    EXPECT_EQ(ask(), "");
    ReplyWithPayload("");
    EXPECT_EQ(ask(), "");
    // The payload brings quotation marks of its own, which are gone from the value that is stored
    // and passed on.
    ReplyWithPayload("\"DE\"");
    EXPECT_EQ(ask(), "DE");
    EXPECT_THAT(heard, ElementsAre("US", "", "DE"));
}

}  // namespace
}  // namespace tuppo
