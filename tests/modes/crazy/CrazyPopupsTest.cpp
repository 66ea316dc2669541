/*
 * Shows the ranking and menu popups of the crazy mode with made-up data. TopList builds a ranking,
 * Open sends it as the server's reply and shows the popup, and Rows reads back the rows in use.
 * Several tests open the same popup more than once, to see what survives from the time before.
 */
#include "modes/PopupTest.h"
#include "modes/crazy/CrazyThirdManager.h"
#include "modes/events/ZubActivityConfig.h"
#include "services/net/RankingRecords.h"

namespace tuppo {
namespace {

class CrazyPopupsTest : public PopupTest {
protected:
    static CrazyRankingData TopList(int count) {
        CrazyRankingData data;
        for (int place = 1; place <= count; ++place) {
            // Place 1 becomes "player0001" with icon code "2" and 125 seconds. The row then shows
            // the first eight characters of the id, the picture tuppo1, one below the code, and
            // the time as 2m5s.
            data.l.push_back({fmt::format("player{:04}", place), fmt::format("Chef {}", place),
                              std::to_string(place % 41 + 1), 120 + place * 5, place});
        }
        return data;
    }
    void Open(const CrazyRankingData& data) {
        ReplyWithPayload(ToJson(data));
        Popups().ShowCrazyRanking();
        Settle();
    }
    static std::vector<Node*> Rows() { return ActiveChildren("listParent"); }
};

TEST_F(CrazyPopupsTest, ALongTopListHasMedalsMarksTheOwnRowAndScrolls) {
    CrazyRankingData data = TopList(200);
    data.l[3].unionId = "U";
    // The player's own entry comes twice, in the list and on its own, and fills both the marked
    // row and the line rankSelf.
    data.o = data.l[3];
    Open(data);
    Look("crazy-ranking");
    const std::vector<Node*> rows = Rows();
    ASSERT_EQ(rows.size(), 200U);
    // The first three places wear a medal in place of the number.
    EXPECT_EQ(PictureOf(rows[2]->Part("m_prizeImg")), "ic_crazy_top3");
    EXPECT_FALSE(rows[2]->Part("m_rankText").IsActiveInHierarchy());
    EXPECT_EQ(PictureOf(*rows[0]), "bg_crazy_item");
    EXPECT_EQ(PictureOf(rows[0]->Part("m_skinImg")), "tuppo1");
    EXPECT_EQ(rows[0]->Part<Text>("m_idText").GetText(), "ID:player00");
    EXPECT_EQ(rows[0]->Part<Text>("m_timeText").GetText(), "2m5s");
    EXPECT_EQ(PictureOf(*rows[3]), "bg_crazy_item_self");
    EXPECT_FALSE(rows[3]->Part("m_prizeImg").IsActive());
    EXPECT_EQ(TextOf("rankSelf/place/m_rankText"), "4");
    EXPECT_EQ(TextOf("rankSelf/m_idText"), "ID:U");
    EXPECT_EQ(TextOf("third/Text"), "Chef 3");

    DragToEnd("list");
    EXPECT_TRUE(IsInside(*rows.back(), "list"));
}

TEST_F(CrazyPopupsTest, DeepNamesKeepClearOfTheIdsUnderThem) {
    CrazyRankingData data = TopList(5);
    // Scripts that stack signs below the line, which reach lower than Latin letters do.
    const char* names[] = {"ཀྵྨྱཱ", "ꦱꦸꦒꦶꦪꦺꦴ", "སྒྲུབ་པ", "བློ་བཟང་རྒྱུད", "ꦱꦸꦒꦶ ཀྵྨྱཱ"};
    for (std::size_t i = 0; i < data.l.size(); ++i) data.l[i].nickName = names[i];
    data.o = data.l[0];
    Open(data);
    std::vector<const Node*> rows = {FindVisible("rankSelf")};
    for (const Node* row : Rows()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 6);
    Look("crazy-top-list-deep-names");
    for (const Node* row : rows) {
        // Heights grow upward, so the lowest ink of the name must lie above the top edge of the
        // id.
        EXPECT_GT(InkOf(row->Part<Text>("m_nicknameText")).min.y, row->Part("m_idText").WorldRect().max.y)
            << row->Part<Text>("m_nicknameText").GetText();
    }
}

TEST_F(CrazyPopupsTest, ALaterListKeepsNothingOfAnEarlierOneButAFailureKeepsAll) {
    CrazyRankingData data = TopList(5);
    data.o = data.l[0];
    Open(data);
    data = TopList(2);
    // Code "0" and a code that is no number both fall back to tuppo0.
    data.l[0].iconCode = "0";
    data.l[1].iconCode = "pirate";
    // An own entry with nothing but an id hides the line rankSelf.
    data.o = CrazyRankingItem{.unionId = "U"};
    Open(data);
    Look("crazy-ranking-short");
    ASSERT_EQ(Rows().size(), 2U);
    for (const Node* row : Rows()) EXPECT_EQ(PictureOf(row->Part("m_skinImg")), "tuppo0");
    EXPECT_EQ(PictureOf(*FindVisible("second/Image")), "tuppo0");
    EXPECT_FALSE(FindVisible("third") || FindVisible("rankSelf"));

    ReplyWithCode(4003);
    Popups().ShowCrazyRanking();
    Settle();
    // The failed request leaves the two rows of the last good reply on screen and logs one error.
    EXPECT_EQ(Rows().size(), 2U);
    EXPECT_EQ(CountLogged("GetError ! "), 1);

    // An empty list still shows the own line if the entry has a name and a time, even at rank 0.
    Open({.o = CrazyRankingItem{"U", "Ann", "3", 61, 0}});
    Look("crazy-ranking-empty");
    EXPECT_TRUE(FindVisible("contentEmpty") && FindVisible("rankSelf"));
    EXPECT_FALSE(FindVisible("first") || FindVisible("listParent"));
}

TEST_F(CrazyPopupsTest, TheMenuKeepsTheCountOfItsFirstOpening) {
    Load(ZubActivityConfig::Instance());
    // The second round sets 5678 but must still read 1234, as the text is filled in at the first
    // opening only.
    for (const int count : {1234, 5678}) {
        CrazyThirdManager::Instance().TotalSuccessCount = count;
        Popups().ShowCrazyMenu();
        Settle();
        Look("crazy-menu");
        EXPECT_THAT(TextOf("countTxt"), testing::HasSubstr("1234"));
        Tap("CloseMenu");
        Settle();
        EXPECT_FALSE(FindVisible("dlgRect"));
    }
}

TEST_F(CrazyPopupsTest, TheMenuHasNoCountOutsideTheEvent) {
    Popups().ShowCrazyMenu();
    Settle();
    EXPECT_TRUE(FindVisible("dlgRect"));
    EXPECT_FALSE(FindVisible("countTxt"));
}

}  // namespace
}  // namespace tuppo
