/*
 * Checks the exact JSON text of the signed requests, the values that stand in for members missing
 * from a reply, and the reading of event dates. SetSingn works out the signature from the fields
 * as they are at that moment and WriteJson then writes it with them, so signing comes last. Whole
 * strings are compared, so a field that is added, renamed or moved shows up here.
 */
#include "services/net/ConfigRecords.h"
#include "services/net/RankingRecords.h"
#include "services/net/ReplyRecords.h"
#include "services/net/RequestRecords.h"
#include "support/BaseTest.h"

namespace tuppo {
namespace {

using RecordsTest = BaseTest;

// The signatures are what sha256sum gives for the text in the comment above each.
TEST_F(RecordsTest, SignedRequestsHaveTheirWireForm) {
    // Fields left unset are still written, as empty text or false, but add nothing or "false" to
    // the signed text. The argument of SetSingn appears in neither.
    GameResultData daily{
        .unionId = "U", .isSuccess = true, .mapId = 7, .requestTime = 100, .skinId = 2, .time = 30};
    daily.SetSingn("ignored");
    // Utrue7100230false
    EXPECT_EQ(WriteJson(daily),
              R"({"unionId":"U","avatar":"","country":"","isSuccess":true,"mapId":7,"nickname":"",)"
              R"("requestTime":100,"skinId":2,"time":30,"useProp":false,"userSign":"",)"
              R"("sign":"d857acfca656d5a52d91f506fa8d48ba7f86491535f26d90045171fb5d42595e"})");

    // Taken for a daily result, an adventure result would be signed and sent without its last two fields.
    static_assert(!std::is_convertible_v<AdventureResultData&, const GameResultData&>);
    // The values follow the order of the fields. "stale" stands in the place of the signature and
    // has to be overwritten without entering the signed text. There, "hard" comes between request
    // time and skin, and the uid between time and useProp, although both are written last on the
    // wire.
    AdventureResultData adventure{"U", "av", "DE",  true, 7,       "Ann",  100,
                                  2,   30,   false, "x",  "stale", "hard", "12345678"};
    adventure.SetSingn();
    // UavDEtrue7Ann100hard23012345678falsex
    EXPECT_EQ(WriteJson(adventure),
              R"({"unionId":"U","avatar":"av","country":"DE","isSuccess":true,"mapId":7,"nickname":"Ann",)"
              R"("requestTime":100,"skinId":2,"time":30,"useProp":false,"userSign":"x",)"
              R"("sign":"1dd50304a415d1a4372d33c55629333e27a3bb6c8e61222133f655401db94bef",)"
              R"("rewardType":"hard","uid":"12345678"})");

    AddSkinData skin{"U", "14"};
    skin.SetSingn();
    // U14
    EXPECT_EQ(WriteJson(skin),
              R"({"unionId":"U","skinId":"14",)"
              R"("sign":"c90a23ce28c1feb1104c7327f7b9486ac26f9cc6bb244fc6295ce8fd772c366d"})");

    // The signed text follows the alphabetical order of the field names, not the wire order: 100,
    // 3, 40, S, S, 25, T, 180.
    PvpResultRequest match{"S", "S", 40, "T", 25, 180, 100, 3};
    match.SetSingn();
    // 100340SS25T180
    EXPECT_EQ(WriteJson(match),
              R"({"successUnionId":"S","sourceUnionId":"S","sourceScore":40,"targetUnionId":"T",)"
              R"("targetScore":25,"times":180,"requestTime":100,"skinId":3,)"
              R"("sign":"a4b432cd63a03afa7e37b91ae5b62d6fcacfa799e606c942075a6d63580af84c"})");
}

TEST_F(RecordsTest, RepliesWithoutAMemberMeanNoRankAndNoPrize) {
    // A missing rank is -1 and a missing reward the text "-1", so neither can be mistaken for a
    // real zero or an empty code.
    EXPECT_EQ(ReadJson<GameUploadResultLv3>("{}").rankIndex, -1);
    EXPECT_EQ(ReadJson<CrazyRankingData>(R"({"o":{}})").o->rankIndex, -1);
    EXPECT_EQ(ReadJson<AdventureSuccessData>(R"({"result":{"skinId":3}})").result->reward, "-1");
}

TEST_F(RecordsTest, AnEventDateThatCannotBeReadIsNow) {
    const AnniversaryInfo window{.startDate = "20230422", .endDate = "20230501"};
    EXPECT_EQ(window.startDateTime(), DateTime::FromDate(2023, 4, 22));
    EXPECT_EQ(window.endDateTime(), DateTime::FromDate(2023, 5, 1));
    // The third date has eight digits but a month 13, so length alone doesn't make a date
    // readable. Now is called again for the comparison, which holds only while the test's clock
    // stands still.
    for (const char* date : {"", "2023", "20231399", "tomorrow"})
        EXPECT_EQ(AnniversaryInfo{.startDate = date}.startDateTime(), DateTime::Now()) << date;
}

}  // namespace
}  // namespace tuppo
