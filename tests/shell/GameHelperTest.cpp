/*
 * Checks the shell's helpers for time, text, daily gates and picture sizes. Most tests walk
 * through a table of cases after setting what the helper reads from its surroundings: the virtual
 * clock, the time zone, the device's culture, a stored preference or the configuration. Each
 * helper reads these at the moment of the call, so the setting has to come first.
 */
#include "shell/GameHelper.h"

#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "shell/ImageUtil.h"
#include "shell/TimeUtil.h"
#include "shell/TuppoConfig.h"
#include "standins/device/LocalDevice.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using GameHelperTest = SessionTest;

constexpr std::int64_t kDayMillis = 86'400'000;

TEST_F(GameHelperTest, SecondsRoundToTheNearestAndHalvesToEven) {
    // Both 10.5 and 11.5 lie halfway and go to the even neighbour, to 10 and 12. One millisecond
    // more takes 10.501 up to 11.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {10'499, 10}, {10'500, 10}, {10'501, 11}, {11'500, 12}};
    for (const auto& [millis, seconds] : cases) {
        Clock::SetVirtualNow(millis);
        EXPECT_EQ(GameHelper::GetTimeStamp(), seconds);
    }
}

TEST_F(GameHelperTest, TheZoneIsCutToWholeHoursAndTheDayStampIgnoresIt) {
    // In this notation the sign is reversed: "<+08>-8" is eight hours ahead of UTC. Half hours are
    // cut towards zero, so 3:30 behind gives -3 and not -4.
    const std::pair<const char*, const char*> cases[] = {
        {"UTC0", "0"}, {"<+08>-8", "+8"}, {"<-05>5", "-5"}, {"<+0530>-5:30", "+5"}, {"<-0330>3:30", "-3"}};
    for (const auto& [zone, text] : cases) {
        SetTimeZone(zone);
        EXPECT_EQ(GameHelper::GetTimeZone(), text);
        // Midnight UTC of 12 March 2025, whatever the zone.
        EXPECT_EQ(GameHelper::GetTodaysTimeStamp(), 1'741'737'600) << zone;
    }
}

TEST_F(GameHelperTest, TheRegionIsTheSecondPartOfTheCulture) {
    // The second part isn't always a country: "zh-Hant-TW" gives its script, "hant". The result is
    // in lower case, and empty if there is no second part.
    const std::pair<const char*, const char*> cases[] = {{"en-US", "us"}, {"zh-Hant-TW", "hant"}, {"ko", ""}};
    for (const auto& [culture, region] : cases) {
        Device::Install<standins::LocalDevice>(culture);
        EXPECT_EQ(GameHelper::GetLocale(), region);
    }
}

TEST_F(GameHelperTest, RandomDigitsAreDistinctAndAtMostTen) {
    // No digit is drawn twice, so ten of them are all the digits in some order and an eleventh
    // can't exist.
    EXPECT_THAT(GameHelper::GetRandomString(10),
                testing::UnorderedElementsAreArray(std::string("0123456789")));
    EXPECT_EQ(GameHelper::GetRandomString(8).size(), 8U);
    // Eight distinct digits can be arranged in 1,814,400 ways, so two equal draws are possible but
    // rare.
    EXPECT_NE(GameHelper::GetRandomString(8), GameHelper::GetRandomString(8));
    EXPECT_THROW(GameHelper::GetRandomString(11), std::invalid_argument);
}

TEST_F(GameHelperTest, TheDailyGateOpensOnceADayAndAfterDamage) {
    EXPECT_TRUE(GameHelper::CheckTodayShow("gate"));
    // The stored text is the day and the number of showings, joined by a hyphen.
    EXPECT_EQ(Prefs::GetString("gate"), "20250312-1");
    EXPECT_FALSE(GameHelper::CheckTodayShow("gate"));
    Clock::SetVirtualNow(kStartMillis + kDayMillis);
    EXPECT_TRUE(GameHelper::CheckTodayShow("gate"));

    ExpectError("not a daily counter");
    // The clock now stands on 13 March, so the first two carry today's date and only their count
    // is missing or unreadable. The gate opens for each, and the call that opens it stores a sound
    // value again, so the next one is refused.
    for (const char* damaged : {"20250313", "20250313-x", ""}) {
        Prefs::SetString("gate", damaged);
        EXPECT_TRUE(GameHelper::CheckTodayShow("gate"));
        EXPECT_FALSE(GameHelper::CheckTodayShow("gate"));
    }
}

TEST_F(GameHelperTest, FormatsSpansOfTime) {
    // One millisecond short of 26 hours leaves 25 whole hours, which is 1 day and 1 hour. The next
    // case is 77 hours, or 3 days and 5 hours.
    EXPECT_EQ(GameHelper::FormatMillisToDH(26 * 3'600'000 - 1, "Millisecond"), "1D 1H");
    EXPECT_EQ(GameHelper::FormatMillisToDH(77 * 3600, "Second"), "3D 5H");
    // A span that has already passed counts as zero.
    EXPECT_EQ(GameHelper::FormatMillisToDH(-kDayMillis, "Millisecond"), "0D 0H");
    EXPECT_THROW(GameHelper::FormatMillisToDH(1, "Hour"), std::invalid_argument);
    EXPECT_EQ(GameHelper::GetDurationTime(125), "2m5s");
    EXPECT_EQ(GameHelper::GetDurationTime(0), "");
}

// The widths are not bytes: letters such as "a" and "é" count one, 牌, a joiner and a combining
// mark two, an emoji four. So "a" with a family of three is 1 + 4 + 2 + 4 + 2 + 4 = 17. At 17 it
// is kept whole, at 16 the entire family goes and "a" remains.
TEST_F(GameHelperTest, SubStringCutsWhatAReaderSeesAsOneCharacterOnlyWhenNothingElseWouldBeLeft) {
    // Each width is one unit short of the cluster's end, or exactly at it.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"abcdef", 4, "abcd"},
        {"éàü", 2, "éà"},
        {"牌桌", 3, "牌"},
        {"牌桌a", 3, "牌"},
        {"a😀", 3, "a"},
        {"a😀b", 5, "a😀"},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"", 4, ""},
        {"e\u0301\u0323x", 4, "e\u0301"},
        {"e\u0301\u0323x", 5, "e\u0301\u0323"},
        {"क्षत्रिय", 13, "क्ष"},
        {"क्षत्रिय", 14, "क्षत्रि"},
        {"a👨‍👩‍👧", 16, "a"},
        {"a👨‍👩‍👧", 17, "a👨‍👩‍👧"},
        {"👍🏽👍", 7, "👍"},
        {"👍🏽👍", 11, "👍🏽"},
        {"🇰🇷🇯🇵", 12, "🇰🇷"},
        {"🇰🇷🇯🇵", 16, "🇰🇷🇯🇵"},
        {"1️⃣2", 4, "1\uFE0F"},
        {"1️⃣2", 5, "1️⃣"},
        {"a🏴󠁧󠁢󠁳󠁣󠁴󠁿", 28, "a"},
        {"a🏴󠁧󠁢󠁳󠁣󠁴󠁿", 29, "a🏴󠁧󠁢󠁳󠁣󠁴󠁿"},
        // A first cluster wider than the room is cut between its characters, and not after a joiner.
        {"👨‍👩‍👧‍👦", 18, "👨‍👩‍👧"},
        {"\u200B👨‍👩‍👧‍👦", 18, "\u200B👨‍👩‍👧"},
        // Where even that keeps only blanks, the blanks at the start go and what follows is cut.
        {"   abcd", 3, "abc"},
        {"\u3000\u3000\u3000😀", 6, "😀"},
        {"\u200B\u200B\u200B👨‍👩‍👧‍👦", 6, "👨"},
        {"     ", 3, "   "},
        {"😀", 3, ""}};
    // Three U+200B and a family, cut to 6, show the last rule: the blanks alone would fill the 6,
    // so they are dropped. The man and his joiner then fit, and the joiner goes because nothing
    // follows it.
    for (const auto& [text, width, kept] : cases)
        EXPECT_EQ(GameHelper::SubString(text, width), kept) << text << " to " << width;
}

TEST_F(GameHelperTest, ConversionsUseTheOffsetOf1970AndWorkPast2038) {
    // Central European time, with summer time from the last Sunday of March to the last Sunday of
    // October.
    SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2100-07-01 12:00 UTC: summer time is two hours ahead, where January 1970 was one.
    constexpr std::int64_t kNoon = 4'118'126'400;
    // The seconds exceed 2,147,483,647, the most that 32 signed bits can hold.
    Clock::SetVirtualNow(kNoon * 1000);
    // Here summer time counts, 12 + 2 = 14. The next conversion adds January 1970's single hour
    // and gives 13.
    EXPECT_EQ(GameHelper::UtcTicksToLocalTime(kNoon).Hour(), 14);
    EXPECT_EQ(TimeUtil::TimestampToDataTime(kNoon).Hour(), 13);
    // Midnight follows the offset of 1970 as well: 13 hours before noon UTC is 23:00 UTC, which is
    // 00:00 one hour ahead.
    EXPECT_EQ(TimeUtil::GetTodayMidnight(), kNoon - 13 * 3600);
}

TEST_F(GameHelperTest, TheMatchDayStaysWithinTheWeek) {
    // Read before the test sets an effective time of its own.
    EXPECT_EQ(TimeUtil::GetPvpDate(), 6);
    // Eight full days give 5, while a time one millisecond short of seven days and a negative one
    // both give 0.
    const std::pair<std::int64_t, int> cases[] = {
        {8 * kDayMillis, 5}, {7 * kDayMillis - 1, 0}, {-kDayMillis, 0}};
    for (const auto& [time, day] : cases) {
        TuppoConfig::Instance().configData = ConfigData{.pvpConfig = PvpConfigData{.pvpEffectiveTime = time}};
        EXPECT_EQ(TimeUtil::GetPvpDate(), day) << time;
    }
}

TEST_F(GameHelperTest, AnImageKeepsItsHeightAndTakesThePicturesShape) {
    Image& image = Node::Create("Prize").Add<Image>();
    ImageUtil::SetSprite(image, Sprite::FromBitmap(Bitmap({6, 2}), "wide"));
    // The height stays 100 and the width follows the picture: 100 * 6 / 2 = 300, then 100 * 2 / 4
    // = 50.
    EXPECT_EQ(image.GetNode().Size(), Vec2(300, 100));
    ImageUtil::SetSprite(image, Sprite::FromBitmap(Bitmap({2, 4}), "tall"));
    EXPECT_EQ(image.GetNode().Size(), Vec2(50, 100));
    // An empty sprite has no shape to take, so the size stays as it was.
    ImageUtil::SetSprite(image, Sprite());
    EXPECT_EQ(image.GetNode().Size(), Vec2(50, 100));
}

}  // namespace
}  // namespace tuppo
