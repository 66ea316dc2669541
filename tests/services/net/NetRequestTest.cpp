#include "services/net/NetRequest.h"

#include "core/maps/MapSetReader.h"
#include "engine/base/AppInfo.h"
#include "services/net/ConfigRecords.h"
#include "services/net/RankingRecords.h"
#include "services/net/ReplyRecords.h"
#include "standins/server/StandInServer.h"
#include "support/game/NetTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Plays every operation against the stand-in server, which checks each signature with its own code.
class NetRequestTest : public NetTest {
protected:
    // One test expects the anniversary to have started before now, so the server's event days are
    // set here, before a test can ask for the configuration.
    NetRequestTest() { scenario.server.anniversary = standins::EventDays{-1, 5}; }

    /// The payload of an operation that has to succeed.
    template <class Operation, class... Arguments>
    std::string Text(Operation operation, Arguments&&... arguments) {
        // An error that was heard only marks the test as failed and lets it run on. An operation
        // that gave no payload at all makes at throw, which ends the test there.
        const Heard heard = Call(operation, std::forward<Arguments>(arguments)...);
        EXPECT_THAT(heard.errors, IsEmpty());
        return heard.payloads.at(0);
    }

    // Reply comes first because it can't be deduced: a caller names it alone, as in
    // Ask<Json>(...), and the other types follow from the arguments.
    template <class Reply, class Operation, class... Arguments>
    Reply Ask(Operation operation, Arguments&&... arguments) {
        return ReadJson<Reply>(Text(operation, std::forward<Arguments>(arguments)...));
    }

    // Makes the player the current one and then registers the nickname with the server. For a
    // player who has logged in before, BecomePlayer alone is enough, as TwoPlayersMeetInARoom does
    // when the guest returns.
    void LogIn(const std::string& unionId, const std::string& nickname) {
        BecomePlayer(unionId);
        Text(NetRequest::UserLogin, Json{{"unionId", unionId}, {"nickname", nickname}});
    }

    // The log must hold at least one request, because back is undefined on an empty container.
    std::string LastBody() { return Server().RequestLog().back().body; }

    /// A daily or an adventure result.
    template <class Result = GameResultData>
    static Result Win() {
        // Naming the fields lets one list fill both kinds of result, whatever further fields the
        // type has. The sign is left out, so a caller must finish changing the result and then
        // call SetSingn. The nickname holds a letter outside ASCII and quotation marks, so it
        // comes back unchanged from the ranking only if it is escaped and encoded properly both
        // ways.
        return {.unionId = "U",
                .country = "US",
                .isSuccess = true,
                .mapId = 7,
                .nickname = "Änn \"A\"",
                .requestTime = kStartMillis / 1000,
                .skinId = 3,
                .time = 1,
                .useProp = true};
    }
};

TEST_F(NetRequestTest, LoadsTheConfigurationsAndMapSets) {
    EXPECT_EQ(Text(NetRequest::GetMyCountryCode, nullptr), "US");
    // Here and below, value throws when a section is missing from the reply, so a gap ends the
    // test and is not taken for a default.
    EXPECT_TRUE(Ask<ConfigData>(NetRequest::getConfig, MapRequest{}).pvpConfig.value().pvpPlayEntry);

    const auto events = Ask<ActivityConfigData>(NetRequest::GetActivityConfig2);
    EXPECT_EQ(events.l.at(0).activityData.value().at("leftCount"), 3);
    // Holds because of the event days set in the constructor.
    EXPECT_LT(events.oneYear.value().startDateTime(), DateTime::Now());
    EXPECT_TRUE(events.blindBoxParty.value().conditionConfig.value().special.value().activityEnter);

    // Only the reading is tested: a map set the reader can't accept shows as an exception. The
    // daily set sits inside the first entry of a configuration reply, while the payloads of the
    // other four go to their readers as they are.
    EXPECT_NO_THROW(MapSetReader::Daily(Ask<AppConfigData>(NetRequest::RequestMapData2).l.at(0).content));
    EXPECT_NO_THROW(MapSetReader::Adventure(Text(NetRequest::GetAdventureMap, MapRequest{})));
    EXPECT_NO_THROW(MapSetReader::Pvp(Text(NetRequest::GetPvpMap, MapRequest{})));
    EXPECT_NO_THROW(MapSetReader::Invite(Text(NetRequest::RequestPvpInviteMap, MapRequest{})));
    EXPECT_NO_THROW(MapSetReader::DailyByVersion(Text(NetRequest::RequestMapData_New, MapRequest{})));
}

TEST_F(NetRequestTest, ADailyWinShowsInTheCountsAndRankings) {
    LogIn("U", "Ann");
    // The count is taken first because the test doesn't rely on its starting at zero. Only the
    // step of one matters.
    const int winsBefore = Ask<Json>(NetRequest::GetTodayRecord)["success"];
    GameResultData result = Win();
    // Signs after the last change to the result, since the server checks the signature against the
    // fields it receives.
    result.SetSingn();
    const int countryRank = Ask<GameUploadResult>(NetRequest::UploadGameScore, result).myCountryRank.value();
    EXPECT_EQ(Ask<Json>(NetRequest::GetTodayRecord)["success"], winsBefore + 1);
    // The last request was GetTodayRecord, which sends no body.
    EXPECT_EQ(LastBody(), "");

    // This call hands nothing back to wait on, so AwaitReplies has to run before the log is read.
    // The new skin 9 replaces the 3 of the uploaded result and is looked for again in the honour
    // ranking below.
    NetRequest::UpdateUserSkin(9);
    AwaitReplies();
    EXPECT_EQ(LastBody(), R"({"unionId":"U","skinId":9})");

    const auto countries = Ask<RankResponseData>(NetRequest::GetRankingList, "1", "40");
    // Page number and size are passed as text and stay quoted on the wire, with the player's id
    // put in front.
    EXPECT_EQ(LastBody(), R"({"unionId":"U","pageNumber":"1","pageSize":"40"})");
    // The ranking must agree with the rank that the upload's own reply announced.
    EXPECT_EQ(countries.myCountryRank.value().rank, countryRank);
    EXPECT_THAT(countries.rankingData.value().at(0).tuppoUserInfoList.value(), Not(IsEmpty()));
    const auto players = Ask<PersonalRankResponseData>(NetRequest::GetPersonalRankingList, "1", "40");
    EXPECT_EQ(players.selfData.value().nickname, result.nickname);
    EXPECT_EQ(Ask<TodayRankData>(NetRequest::GetHonorRanking, nullptr).quick.value().skinId, 9);
}

TEST_F(NetRequestTest, PlaysTheCrazyThirdAndTheOtherEvents) {
    const auto events = Ask<ActivityConfigData>(NetRequest::GetActivityConfig2).l;
    // The ids are taken from the server's own list: the first entry is the activity to play, the
    // second is the one that holds its ranking.
    const Json start = {
        {"adView", false}, {"activityId", events.at(0).uid}, {"rankActivityId", events.at(1).uid}};
    // The token from the start goes back with the result, so the start has to come first.
    const std::string token = Ask<GameStartLv3>(NetRequest::GameStartLv3, start).token;
    Json result = {{"requestToken", token}, {"useSeconds", 1}, {"skinId", 3}, {"success", true}};
    EXPECT_EQ(Ask<GameUploadResultLv3>(NetRequest::GameResultUploadLv3, result).rankIndex, 1);
    // The token has just travelled both ways and must not have been written to the log.
    EXPECT_EQ(CountLogged(token), 0);

    const Json which = {{"rankActivityId", events.at(1).uid}};
    EXPECT_EQ(Ask<CrazyRankingData>(NetRequest::GetCrazyRankingList, which).l.at(0).unionId, "U");
    // Parsing the body checks for a member called sign, which a search for the letters alone would
    // not.
    EXPECT_FALSE(ParseJson(LastBody()).contains("sign"));

    Text(NetRequest::ReceiveAnniversay);
    // The match stops where the signature's value begins. The time is the test clock's start in
    // seconds: 1741773600 is 10:00 UTC on 12 March 2025.
    EXPECT_THAT(LastBody(), StartsWith(R"({"unionId":"U","timeZone":"0","requestTime":1741773600,"sign":")"));
    Text(NetRequest::UploadBlindboxGameScore, Json{{"unionId", "U"},
                                                   {"timeZone", "0"},
                                                   {"requestTime", 5},
                                                   {"dataUid", "-1"},
                                                   {"payloads", "dataTypeA"},
                                                   {"status", 1},
                                                   {"actionCode", "play"}});
}

TEST_F(NetRequestTest, CollectsAnAdventurePrize) {
    auto result = Win<AdventureResultData>();
    // Type and uid are part of an adventure result's signed text, so both have to be set before
    // SetSingn.
    result.rewardType = "hell";
    result.uid = "12345678";
    result.SetSingn();
    const auto won = Ask<AdventureSuccessData>(NetRequest::UploadAdventureGameScore, result).result.value();
    const auto prizes = Ask<MyPrizeResponse>(NetRequest::GetMyPrizeList, MyPrizeRequest{"U"});
    // The code in the prize list must be the very reward that the upload's reply promised.
    EXPECT_EQ(prizes.rewardList.at(0).rewardCode, won.reward);

    AddSkinData skin{"U", "14"};
    skin.SetSingn();
    Text(NetRequest::AddSkinToServer, skin);
}

TEST_F(NetRequestTest, ClaimsTicketsAndRecordsARobotMatch) {
    const Json claim = {
        {"unionId", "U"}, {"propId", "1001"}, {"count", 3}, {"actionCode", "free"}, {"timeZone", "0"}};
    // The first claim succeeds. The same claim again is refused with code 100002, and it goes
    // through Call because Text would count the refusal as a failure. The count then stays at 3
    // and doesn't become 6.
    Text(NetRequest::UploadProdChange, claim);
    EXPECT_EQ(NetManager::ErrorCode(Call(NetRequest::UploadProdChange, claim).errors.at(0)), 100002);
    EXPECT_EQ(Ask<Json>(NetRequest::GetProdCount, Json{{"unionId", "U"}, {"propId", "1001"}})["count"], 3);

    // In order: winner, source player and score, target player and score, duration, request time
    // and skin. U beats the robot 40 to 25, which makes the one success counted below.
    PvpResultRequest match{"U", "U", 40, "robot", 25, 180, kStartMillis / 1000, 3};
    match.SetSingn();
    Text(NetRequest::UploadPvpResult, match);
    const auto ranking = Ask<PvpRankResponse>(NetRequest::GetPvpTotalRank, TodayRankRequest{"U", 1, 10});
    EXPECT_EQ(ranking.myRank.value().successCount, 1);
}

TEST_F(NetRequestTest, TwoPlayersMeetInARoom) {
    LogIn("guest-0123456789", "Bea");
    // Nobody has invited the guest yet. That is a success with an empty payload, not an error.
    EXPECT_EQ(Text(NetRequest::PvpInviteNotice), "");
    LogIn("U", "Ann");
    // The guest is addressed by the first eight characters of the id, so "guest-0123456789" is
    // invited as "guest-01".
    const auto withdrawn = Ask<RoomInfoResponse>(NetRequest::PvpInviteById, "guest-01");
    EXPECT_THAT(LastBody(),
                StartsWith(R"({"unionId":"U","beInviteUnionIdSub":"guest-01","timeZone":"0","req)"));
    // U is still the current player, so it is the inviter who calls the room off. The room then
    // reads as Invalid, and a second invitation is needed for the guest to find one.
    Text(NetRequest::PvpInviteRefuse, withdrawn.roomId);
    EXPECT_EQ(Ask<RoomInfoResponse>(NetRequest::PvpRoomInfo, withdrawn.roomId).status,
              PvpRoomStatus::Invalid);
    Text(NetRequest::PvpInviteById, "guest-01");

    BecomePlayer("guest-0123456789");
    const auto notice = Ask<RoomUserInfo>(NetRequest::PvpInviteNotice);
    EXPECT_EQ(notice.nickname, "Ann");
    EXPECT_EQ(Ask<RoomInfoResponse>(NetRequest::PvpInviteAccept, notice.roomId).status,
              PvpRoomStatus::InGame);
    // The guest gives up with 12 points. The score is kept for the room, yet U is the only winner.
    const UploadScoreRequest giveUp{notice.roomId, "guest-0123456789", 0, true, 12};
    const auto room = Ask<RoomInfoResponse>(NetRequest::PvpUploadScore, ToJson(giveUp));
    EXPECT_EQ(room.userInfoMap.at("guest-0123456789").score, 12);
    EXPECT_THAT(room.winnerUnionId, ElementsAre("U"));
}

// The stand-in does not serve these, because the game never calls them.
TEST_F(NetRequestTest, TheSpareOperationsSendTheirObjectToTheirPath) {
    ReplyWithCode(0);
    Json param = {{"a", 1}};
    for (const auto operation : {NetRequest::RequestMapData, NetRequest::GetServerTimeStamp,
                                 NetRequest::windowsTrack, NetRequest::GetPvpTodayRank})
        Text(operation, param);
    // This operation adds the player's id, the time zone and the app's version to the caller's
    // object, while the four above send it unchanged.
    Text(NetRequest::GetActivityConfig, param);

    std::vector<std::string> sent;
    for (const auto& request : Intercepted()) sent.push_back(request.path + " " + request.body);
    // ElementsAre checks number and order too, so a request sent twice or in another order would
    // fail.
    EXPECT_THAT(sent,
                ElementsAre(R"(/plat/v1.7/findPlat {"a":1})", R"(/config/v1/getCurrentTime {"a":1})",
                            R"(/data/v1.7/update/track {"a":1})", R"(/activity/v1.7/matchTodayRank {"a":1})",
                            R"(/activity/common/v1.7/find/setting {"a":1,"unionId":"U","timeZone":"0",)"
                            R"("versionName":")" +
                                AppInfo::Version() + "\"}"));
}

}  // namespace
}  // namespace tuppo
