/*
 * Checks where the daily, adventure, match and friend-match maps come from: the server's reply,
 * the copy in the preferences or the packaged resource. Each test plants a stored copy or a canned
 * reply, lets the controller load it, and reads the id of the chosen map. The number ranges tell
 * the sources apart, since stored and served sets start at different ids. Refused sets must also
 * leave the stored version and content as they were.
 */
#include "core/GameController.h"
#include "core/maps/ZubAppConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/store/Prefs.h"
#include "shell/TuppoConfig.h"
#include "support/game/NetTest.h"
#include "support/game/Shell.h"

namespace tuppo {
namespace {

/// Maps of three cards a level, numbered from `firstId`.
std::vector<MapData> Maps(std::int64_t firstId, int count, int levels = 3) {
    // One triple in the pool is exactly the three cards laid out, so these levels build.
    const LevelLayers layers = {{"1", {{.col = 0}, {.col = 8}, {.col = 16}}}};
    std::vector<MapData> maps;
    for (int i = 0; i < count; ++i)
        maps.push_back(
            {firstId + i, std::vector(levels, LevelTriples{{"1", 1}}), std::vector(levels, layers)});
    return maps;
}

std::vector<MapData> WithBrokenLevel(std::vector<MapData> maps, int level) {
    // Two triples make six cards for three places, so that level cannot be built. Only the last
    // map is changed: of maps 200 and 201, the fault is in 201.
    maps.back().blockTypeData[level]["1"] = 2;
    return maps;
}

class MapSourcesTest : public NetTest {
protected:
    std::string Compress(const std::string& text) {
        // The text goes through a file because one case is over 16 MiB, too long for a command
        // line, and the quotes in JSON would need escaping. `-w0` keeps the Base64 on one line.
        WriteFile(folder / "maps", text);
        return RunShell("gzip < '" + (folder / "maps").string() + "' | base64 -w0");
    }

    void StoreDaily(int version, const std::string& content) {
        Prefs::SetInt("localMapVersion", version);
        Prefs::SetString("localMapData", content);
    }

    /// Starts up with that set on the server, and gives the id of today's map.
    std::int64_t DailyWith(int version, const std::string& content) {
        // An entry of another type comes first, so the map has to be found by its type and not by
        // its position.
        ReplyWithPayload(
            ToJson(AppConfigData{{{.type = "other", .content = "x"}, {version, "map", content}}}));
        // The configuration must be loaded before the maps are parsed, since the served set
        // arrives in it.
        Load(ZubAppConfig::Instance());
        game.ParseMapData();
        return game.GetMapData().mapId;
    }

    /// Refreshes the friend-match set, and gives the id of its first map.
    std::int64_t RefreshInvite() {
        std::vector<bool> results;
        game.RequestPvpInviteMapData([&](bool ok) { results.push_back(ok); });
        AwaitReplies();
        // Collecting the results in a list also catches a callback that runs twice or not at all.
        EXPECT_THAT(results, testing::ElementsAre(true));
        return game.getPvpInviteMapData(0).mapId;
    }

    /// Asks for the daily set by version, and gives the id of today's map.
    std::int64_t RequestDaily() {
        std::vector<bool> results;
        game.RequestMapData([&](bool ok) { results.push_back(ok); });
        AwaitReplies();
        EXPECT_THAT(results, testing::ElementsAre(true));
        return game.GetMapData().mapId;
    }

    static std::int64_t PackagedId(const char* resource, std::size_t index) {
        const auto maps = ReadJson<MapVersionData>(Resources::Read(resource).value()).mapData;
        return maps.at(index % maps.size()).mapId;
    }

    // The day picks the map by remainder: 71 % 7 is 1, so seven maps numbered from 200 give 201.
    static constexpr int kDayOfYear = 71;
    GameController& game = GameController::Instance();
};

TEST_F(MapSourcesTest, TheServersDailySetIsUsedAndOnlyANewerOneStored) {
    const std::string stored = Compress(WriteJson(Maps(100, 1)));
    const std::string served = Compress(WriteJson(Maps(200, 7)));
    StoreDaily(70, stored);
    // At an equal version the served set is played, yet the stored copy stays untouched. Version
    // 71 below replaces it.
    EXPECT_EQ(DailyWith(70, served), 200 + kDayOfYear % 7);
    EXPECT_EQ(game.GetMapId(), 200 + kDayOfYear % 7);
    EXPECT_EQ(Prefs::GetString("localMapData"), stored);

    DailyWith(71, served);
    EXPECT_EQ(Prefs::GetInt("localMapVersion"), 71);
    EXPECT_EQ(Prefs::GetString("localMapData"), served);
}

TEST_F(MapSourcesTest, TheStoredDailySetServesUnlessItIsOldOrDamaged) {
    const std::string stored = Compress(WriteJson(Maps(100, 1)));
    StoreDaily(54, stored);
    // Version 54 is the oldest stored set still used; 53 gives way to the packaged one. The server
    // names a version here but sends no content, so nothing served can step in.
    EXPECT_EQ(DailyWith(60, ""), 100);
    StoreDaily(53, stored);
    EXPECT_EQ(DailyWith(60, ""), PackagedId("newMapLv3", kDayOfYear));

    // A copy that is merely missing keeps its version; a damaged one is set aside and loses it.
    StoreDaily(70, "");
    EXPECT_EQ(DailyWith(60, ""), PackagedId("newMapLv3", kDayOfYear));
    EXPECT_EQ(Prefs::GetInt("localMapVersion"), 70);
    ExpectError("\"localMapData\" is unreadable");
    StoreDaily(70, stored.substr(0, 40));
    EXPECT_EQ(DailyWith(60, ""), PackagedId("newMapLv3", kDayOfYear));
    EXPECT_FALSE(Prefs::HasKey("localMapVersion"));
    // The damaged copy lost its version, so even a served version 60, lower than the earlier 70,
    // is stored.
    DailyWith(60, stored);
    EXPECT_EQ(Prefs::GetString("localMapData"), stored);
}

TEST_F(MapSourcesTest, ABadDailySetNeverReplacesAGoodOne) {
    ExpectError("The server's map set is unusable");
    const std::string good = WriteJson(Maps(200, 2));
    const std::string stored = Compress(WriteJson(Maps(100, 1)));
    StoreDaily(70, stored);
    // The padded case stays valid JSON, as trailing spaces are allowed, so only the limit on the
    // inflated size can refuse it. Two levels are too few for a day, whose check reaches level 2.
    const std::pair<std::string, const char*> cases[] = {
        {"not Base64!", "not valid Base64"},
        {Compress(good).substr(0, 60), "cut off"},
        {Compress(good + std::string(16 << 20, ' ')), "inflates too far"},
        {Compress("{}"), "expected an array"},
        {Compress("[]"), "0 maps"},
        {Compress(WriteJson(Maps(200, 2, 2))), "level 2: the level is missing"},
        {Compress(WriteJson(WithBrokenLevel(Maps(200, 2), 0))), "map 201, level 0"},
    };
    for (const auto& [content, reason] : cases) {
        // Version 99 is newer than the stored 70, so only the faulty content keeps it from being
        // stored, and map 100 is still played.
        EXPECT_EQ(DailyWith(99, content), 100) << reason;
        EXPECT_EQ(CountLogged(reason), 1) << reason;
        EXPECT_EQ(Prefs::GetInt("localMapVersion"), 70);
        EXPECT_EQ(Prefs::GetString("localMapData"), stored);
    }
}

TEST_F(MapSourcesTest, TheDailySetByVersionIsTheServersTheConfirmedCopyOrThePackagedOne) {
    // With nothing stored and a failing server, only the packaged set is left, and no version may
    // be recorded for it.
    ReplyWithCode(500);
    EXPECT_EQ(RequestDaily(), PackagedId("newMap1", kDayOfYear));
    EXPECT_EQ(Intercepted().back().path, "/mapData/v1.7/getData");
    EXPECT_FALSE(Prefs::HasKey("localMapVersion"));

    const std::int64_t served = 200 + kDayOfYear % 7;
    ReplyWithPayload(ToJson(MapVersionData{60, Maps(200, 7)}));
    EXPECT_EQ(RequestDaily(), served);
    EXPECT_EQ(Prefs::GetInt("localMapVersion"), 60);

    // A confirmed copy serves again; two levels would do for a friend match, but not for a day, and a
    // set that came but cannot be used leaves the packaged one, though the copy stays stored.
    ExpectError("level 2: the level is missing");
    // Version 60 is the stored one, so the maps sent with it are ignored and 201 is served again.
    // Version 61 is new but lacks level 2.
    const std::pair<Json, std::int64_t> replies[] = {
        {ToJson(MapVersionData{60, Maps(300, 1)}), served},
        {ToJson(MapVersionData{61, Maps(300, 1, 2)}), PackagedId("newMap1", kDayOfYear)}};
    for (const auto& [payload, expected] : replies) {
        ReplyWithPayload(payload);
        EXPECT_EQ(RequestDaily(), expected) << payload;
        EXPECT_EQ(Intercepted().back().body, R"({"version":60})");
        EXPECT_EQ(Prefs::GetInt("localMapVersion"), 60);
    }
    ReplyWithCode(500);
    EXPECT_EQ(RequestDaily(), served);

    // Start-up without the app configuration finds the copy in the form that it reads.
    game.ParseMapData();
    EXPECT_EQ(game.GetMapData().mapId, served);
}

TEST_F(MapSourcesTest, AdventureMapsGoByDifficultyAndDate) {
    ExpectError("2 maps where 3 are needed");
    // The first level is never played there, so it need not build.
    EXPECT_TRUE(game.StoreAdventureMapData(
        WriteJson(AdventureMapData{1, WithBrokenLevel(Maps(10, 3), 0), Maps(20, 3), Maps(30, 3)})));
    // The hard set passes but the last has two maps where three are needed, so the whole refused
    // data leaves the first set in use, as the ids below 40 show.
    EXPECT_FALSE(
        game.StoreAdventureMapData(WriteJson(AdventureMapData{2, Maps(40, 3), Maps(50, 3), Maps(60, 2)})));

    constexpr std::int64_t kSecondDay = 1'682'121'600'000;
    // One millisecond before the second day is still index 0, so the easy set from 10 gives 10. At
    // that moment the index becomes 1 and the hard set gives 21; a day later it is 2, and the hell
    // set gives 32.
    const std::tuple<Mode, std::int64_t, int> cases[] = {{Mode::ADVENTRUE_EASY, kSecondDay - 1, 10},
                                                         {Mode::ADVENTRUE_HARD, kSecondDay, 21},
                                                         {Mode::ADVENTRUE_HELL, kSecondDay + 86'400'000, 32},
                                                         {Mode::PVP, kSecondDay, 32}};
    for (const auto& [mode, now, mapId] : cases) {
        game.gameMode = mode;
        Clock::SetVirtualNow(now);
        EXPECT_EQ(game.getAdventrueMapData().mapId, mapId);
    }
}

TEST_F(MapSourcesTest, TheMatchMapGoesByTheMatchDay) {
    ExpectError("map 202, level 1");
    ExpectError("\"localPvpMapData\" is unreadable");
    EXPECT_TRUE(game.StorePvpMapData(WriteJson(PvpMapData{1, Maps(100, 3)})));
    // A fault in one level of the last map refuses the whole set, so map 100 of the earlier one is
    // still found.
    EXPECT_FALSE(game.StorePvpMapData(WriteJson(PvpMapData{2, WithBrokenLevel(Maps(200, 3), 1)})));
    EXPECT_EQ(game.getPvpMapData().mapId, 100);

    TuppoConfig::Instance().configData = ConfigData{.pvpConfig = PvpConfigData{4 * 86'400'000}};
    // A start time of four days picks index 2, and the packaged set that replaces the unreadable
    // copy is read at the same index.
    EXPECT_EQ(game.getPvpMapData().mapId, 102);
    Prefs::SetString("localPvpMapData", "{");
    EXPECT_EQ(game.getPvpMapData().mapId, PackagedId("PvpMap", 2));
}

TEST_F(MapSourcesTest, TheFriendMatchSetIsNeverEmpty) {
    const std::int64_t packaged = PackagedId("inviteMap", 0);
    EXPECT_EQ(game.getPvpInviteMapData(0).mapId, packaged);
    ReplyWithCode(500);
    EXPECT_EQ(RefreshInvite(), packaged);

    ReplyWithPayload(ToJson(MapVersionData{4, Maps(100, 10)}));
    EXPECT_EQ(RefreshInvite(), 100);
    EXPECT_EQ(game.getPvpInviteMapData(9).mapId, 109);
    // The index wraps around: ten maps make 10 % 10 = 0, the first again.
    EXPECT_EQ(game.getPvpInviteMapData(10).mapId, 100);

    // A reply without a set leaves the copy; one that came but cannot be used, the packaged set.
    AllowError("unusable");
    AllowError("Cannot use the reply");
    // Version 4 is already stored, so its new maps are ignored. In the last case the second map is
    // faulty, which is enough to refuse version 5 altogether.
    const std::pair<Json, std::int64_t> replies[] = {
        {ToJson(MapVersionData{4, Maps(200, 1)}), 100},
        {Json(), 100},
        {Json("junk"), packaged},
        {ToJson(MapVersionData{5, WithBrokenLevel(Maps(200, 2), 1)}), packaged}};
    for (const auto& [payload, expected] : replies) {
        ReplyWithPayload(payload);
        EXPECT_EQ(RefreshInvite(), expected) << payload;
        // Each request still names version 4, which shows that no unusable reply has replaced the
        // stored version.
        EXPECT_EQ(Intercepted().back().body, R"({"version":4})");
    }
    ReplyWithCode(500);
    EXPECT_EQ(RefreshInvite(), 100);
}

TEST_F(MapSourcesTest, ADamagedOrMissingFriendMatchSetIsFetchedAnew) {
    ExpectError("\"localPvpInviteMapData\" is unreadable");
    ReplyWithPayload(ToJson(MapVersionData{4, Maps(100, 10)}));
    for (const char* stored : {"{", ""}) {
        Prefs::SetInt("localPvpInviteVersion", 4);
        Prefs::SetString("localPvpInviteMapData", stored);
        // The reply carries the version already on record, but the copy behind it cannot be used,
        // so the first refresh ends with the packaged set. The second takes the served maps, which
        // shows that the useless copy does not block later replies.
        EXPECT_EQ(RefreshInvite(), PackagedId("inviteMap", 0)) << stored;
        EXPECT_EQ(RefreshInvite(), 100) << stored;
    }
}

}  // namespace
}  // namespace tuppo
