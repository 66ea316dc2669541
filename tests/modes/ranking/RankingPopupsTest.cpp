/*
 * Checks the personal ranking list and the honour board, from the server's reply to the nodes on
 * screen. Tests queue a reply, open the popup and read its active rows or texts. What was shown or
 * fetched before outlasts a failed request, so the later steps of a test build on the earlier
 * ones.
 */
#include "engine/base/Clock.h"
#include "engine/text/Localization.h"
#include "modes/PopupTest.h"
#include "modes/ranking/HonorRankController.h"
#include "modes/ranking/PersonalRankingController.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

class RankingPopupsTest : public PopupTest {
protected:
    // Scores fall from count to 1. The rank 77 in each entry and the old nickname are there to be
    // ignored: the popup numbers rows by position and shows the local name.
    static PersonalRankResponseData Page(int count) {
        PersonalRankResponseData page{.selfData =
                                          SelfRankData{.score = 3, .nickname = "Old name", .rank = 128}};
        for (int i = 0; i < count; ++i) {
            page.rankingData.push_back({.score = count - i,
                                        .nickname = fmt::format("Player {}", i),
                                        .rank = 77,
                                        .skinId = i % 41 + 1});
        }
        return page;
    }
    void Open() {
        Popups().ShowRanking();
        Settle();
    }
    static std::vector<Node*> Rows() { return ActiveChildren("Viewport/Content"); }
};

TEST_F(RankingPopupsTest, PlacesFollowTheListAndTheOwnRowHasTheLocalName) {
    ReplyWithPayload(ToJson(Page(200)));
    Open();
    Look("ranking-personal");
    const std::vector<Node*> rows = Rows();
    ASSERT_EQ(rows.size(), 200U);
    const char* badges[] = {"rank_first", "rank_second", "rank_third", "rank_other"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->At<Text>("Rank/Number").GetText(), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->At<Text>("Detail/Count/Number").GetText(), std::to_string(200 - i));
        EXPECT_EQ(PictureOf(rows[i]->At("Rank")), badges[i]);
        EXPECT_EQ(PictureOf(rows[i]->At("Detail")), i == 0 ? "rank_tuppo_top_bg" : "rank_tuppo_default_bg");
    }
    EXPECT_EQ(TextOf("Content/SelfRank/Rank/Number"), "128");
    EXPECT_EQ(TextOf("Content/SelfRank/Detail/Region/Text"), "Ann");
    DragToEnd("ScrollView");
    EXPECT_TRUE(IsInside(*rows.back(), "ScrollView"));

    ReplyWithCode(4000);
    Open();
    // The same nodes are still there after the failed request, and reopening has scrolled the list
    // back to the top.
    EXPECT_EQ(Rows(), rows);
    EXPECT_TRUE(IsInside(*rows.front(), "ScrollView"));
    EXPECT_EQ(CountLogged("GetError ! "), 1);

    ReplyWithPayload(ToJson(Page(2)));
    PersonalRankingController::Instance().GetPersonalRankingList();
    AwaitReplies();
    EXPECT_EQ(Rows().size(), 2U);

    ReplyWithPayload(Json::object());
    Open();
    Look("ranking-personal-empty");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(ShowsTerm("PersonalRank/Empty"));
    EXPECT_FALSE(FindVisible("SelfRank"));
}

TEST_F(RankingPopupsTest, TheHonourBoardIsFreshForItsHourOfItsDate) {
    const struct {
        int minutesAfterTen;
        // The times are 10:15, 10:59, 11:00 and 11:30 on the next day. Data goes stale with the
        // clock hour, so 11:00 fetches again after just 45 minutes. The last step shares its hour
        // with the one before, and the date tells them apart.
        int fetches;
    } steps[] = {{15, 1}, {59, 1}, {60, 2}, {24 * 60 + 90, 3}};
    auto& board = HonorRankController::Instance();
    std::vector<bool> results;
    int updates = 0;
    board.onHonorRankUpdated = [&] { ++updates; };
    const auto requestAt = [&](int minutes) {
        Clock::SetVirtualNow(kStartMillis + minutes * 60'000LL);
        board.RequestRank([&](bool ok) { results.push_back(ok); });
        AwaitReplies();
    };
    for (const auto& step : steps) {
        requestAt(step.minutesAfterTen);
        EXPECT_EQ(Server().AcceptedCount("/findMostList"), step.fetches) << step.minutesAfterTen;
    }

    ReplyWithCode(4000);
    requestAt(48 * 60);
    // The request at 10:59 succeeds from stored data, which makes four successes but three
    // updates. The failure leaves the earlier holder in place.
    EXPECT_THAT(results, testing::ElementsAre(true, true, true, true, false));
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(board.GetKing());
}

TEST_F(RankingPopupsTest, EachHonourTabShowsItsHolderOrElseThePlayer) {
    UserDataController::Instance().SetUserSkin(7);
    // No Quick holder is sent, so that tab falls back to the player's skin and the None text.
    ReplyWithPayload(ToJson(TodayRankData{.king = RankUserData{.nickname = "Kim", .skinId = 33},
                                          .first = RankUserData{.nickname = "Fay", .skinId = 4}}));
    Popups().ShowHonorRank(2);
    // The picture number is one below a holder's skinId, so 33 gives tuppo32, while the player's
    // own skin 7 is used as it stands.
    const struct {
        std::string title;
        int type;
        std::string name, skin;
    } tabs[] = {{"King", 0, "Kim", "tuppo32"},
                {"Quick", 1, Localization::Translate("HonorRank/None"), "tuppo7"},
                {"First", 2, "Fay", "tuppo3"}};
    for (const auto& tab : tabs) {
        Tap("Show" + tab.title);
        Settle();
        Look("honour-" + tab.title);
        EXPECT_EQ(TextOf("Title"), Localization::Translate("HonorRank/" + tab.title));
        EXPECT_EQ(TextOf("des"), Localization::Translate(fmt::format("HonorRank/Des_{}", tab.type)));
        EXPECT_EQ(TextOf("nickName"), tab.name);
        EXPECT_EQ(PictureOf(*FindVisible("icon")), tab.skin);
    }
    EXPECT_EQ(Intercepted().size(), 1U);
}

}  // namespace
}  // namespace tuppo
