#include "engine/base/Strings.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journeys/home/HomeJourney.h"
#include "modes/ranking/RankingController.h"
#include "platform/Device.h"

namespace tuppo {
namespace {

constexpr const char* kRanking = "/findRegionList";

class CountryCircle : public HomeJourney {
protected:
    CountryCircle() { scenario = standins::LoadScenario("plain"); }

    /// Countries "C1", "C2"... with that many players each, named "C1-1", "C1-2"...
    static RankResponseData Page(const std::vector<int>& playerCounts) {
        std::vector<CountryRankData> countries;
        for (const int count : playerCounts) {
            const int rank = static_cast<int>(countries.size()) + 1;
            const std::string country = fmt::format("C{}", rank);
            std::vector<UserProfile> players;
            for (int i = 1; i <= count; ++i) {
                const std::string name = fmt::format("{}-{}", country, i);
                players.push_back({.unionId = name, .nickname = name, .country = country, .skinId = i});
            }
            countries.push_back({country, count, rank, players});
        }
        return {.rankingData = countries};
    }
    void ServePage(const RankResponseData& page) { Serve(kRanking, ParseJson(WriteJson(page))); }

    static Node& Group(int index) { return Scenes::Find("circleContent")->Child(index); }
    static bool IsCentred(const Node& group) {
        return group.IsActive() && std::abs(group.WorldRect().Center().x - Canvas::Size().x / 2) < 0.1F;
    }
    void DragStrip(float direction) {
        const Vec2 centre = Screen::CenterOf(*Scenes::Find("Strip"));
        screen.Drag(centre, centre + Vec2(direction * centre.x * 0.9F, 0));
        Wait(3);
    }
};

TEST_F(CountryCircle, ArrangesEachCountrysPlayersInCentredColumns) {
    ServePage(Page({25, 2}));
    GoHome();
    Look("home-full-circle");
    EXPECT_TRUE(IsCentred(Group(0)));
    const Node& crowd = Group(0).Child(0);
    ASSERT_EQ(crowd.ChildCount(), 19);
    EXPECT_EQ(crowd.At("C1-1").Position(), Vec2(-180, -85));
    EXPECT_EQ(crowd.At("C1-4").Position(), Vec2(-90, -127.5));
    EXPECT_EQ(crowd.At("C1-12").Position(), Vec2(0, 170));
    EXPECT_EQ(crowd.At("C1-19").Position(), Vec2(180, 85));
    EXPECT_TRUE(
        std::ranges::is_sorted(crowd.Children(), std::greater(), [](Node* n) { return n->Position().y; }));
    EXPECT_EQ(crowd.At<Image>("C1-4").GetSprite().Name(), "Textures/TuppoIcon/tuppo3");
    EXPECT_EQ(Group(1).Part("C2-1").Position(), Vec2(0, -42.5));
    EXPECT_EQ(Group(1).Part("C2-2").Position(), Vec2(0, 42.5));

    for (const int index : {0, 1}) {
        EXPECT_EQ(Group(index).Part("FirstBadge").IsActive(), index == 0);
        EXPECT_EQ(Group(index).Part("OtherBadge").IsActive(), index == 1);
        EXPECT_EQ(Group(index).Part<Text>("Place").GetColor(), index == 0 ? Color::White() : Color::Black());
    }

    DragStrip(-1);
    EXPECT_TRUE(IsCentred(Group(1)));
    Look("home-second-country");
}

TEST_F(CountryCircle, AMascotOpensItsPlayersCardWithTheNameAsWritten) {
    RankResponseData page = Page({3});
    const std::string name = "<color=#FF0000>{count}</color> and far too long for any card";
    UserProfile& player = page.rankingData->at(0).tuppoUserInfoList->at(1);
    player.nickname = name;
    player.successTime = 125;
    ServePage(page);
    GoHome();
    Tap(Group(0).Child(0).Child(1));
    Wait(0.4);
    EXPECT_EQ(TextOf("nickName"), name);
    EXPECT_EQ(TextOf("Title"), "C1 " + Replace(Localization::Translate("Home/rank_Number"), "{count}", "2"));
    EXPECT_THAT(TextOf("des"), testing::MatchesRegex("[^0-9]*2[^0-9]+5[^0-9]*"));
    Tap("closeBtn");
    Wait(0.4);
    Tap(Group(0).Child(0).Child(0));
    Wait(0.4);
    EXPECT_EQ(TextOf("nickName"), "C1-3");
    Look("home-country-user");
}

TEST_F(CountryCircle, FindMeScrollsToTheOwnCountryAndPulsesOnceAtATime) {
    StartSession();
    RankResponseData page = Page(std::vector(40, 19));
    page.myCountryRank = {"C33", 19, 33};
    page.rankingData->at(32).tuppoUserInfoList->at(9).unionId = Device::Get().UniqueId();
    ServePage(page);
    GoHome();
    EXPECT_FALSE(Group(32).IsActive());
    EXPECT_EQ(Group(32).Child(0).ChildCount(), 0);

    Tap("FindMe");
    Wait(0.57);
    EXPECT_TRUE(IsCentred(Group(32)));
    EXPECT_FALSE(Group(0).IsActive());
    const Node& me = Group(32).Part("C33-10");
    EXPECT_NEAR(me.Size().x, 272, 2);
    Look("home-find-me");
    Tap("FindMe");
    EXPECT_EQ(CountLogged("Start Find !!"), 1);
    Wait(2.2);
    EXPECT_EQ(me.Size().x, 136);

    // A new page in mid-pulse must not leave the button locked.
    Tap("FindMe");
    RankingController::Instance().OnUpdateData();
    Tap("FindMe");
    EXPECT_EQ(CountLogged("Find Me !!"), 3);
}

TEST_F(CountryCircle, IsAskedForEveryThreeSecondsUntilAPageCanBeRead) {
    Fail(kRanking);
    GoHome();
    Wait(6);
    EXPECT_EQ(CountLogged("Request !!!!!"), 2);

    RankResponseData page = Page({1, 1});
    page.rankingData->at(1).tuppoUserInfoList.reset();
    ServePage(page);
    Wait(3);
    EXPECT_TRUE(ShowsTerm("Home/EmptyCircle"));

    ServePage(Page({1}));
    Wait(10);
    EXPECT_EQ(CountLogged("Request !!!!!"), 4);
    EXPECT_NE(FindVisible("C1-1"), nullptr);
    EXPECT_FALSE(ShowsTerm("Home/EmptyCircle"));
}

}  // namespace
}  // namespace tuppo
