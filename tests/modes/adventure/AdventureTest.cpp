/*
 * Opens the adventure popups straight from the popup manager or the adventure panel, with no
 * adventure played, and checks them against the server's odds table, the translated terms and the
 * chosen replies. Win and ListPrizes bring up a popup and wait until it has settled. The skins
 * live in shared controllers, so steps within a test build on one another: what one prize adds is
 * owned when the next is drawn.
 */
#include "core/GameController.h"
#include "engine/text/Localization.h"
#include "modes/PopupTest.h"
#include "modes/adventure/AdventurePanel.h"
#include "modes/adventure/AdventurePrize.h"
#include "platform/Settings.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"
#include "standins/device/EventFile.h"
#include "standins/server/AdventureOdds.h"

namespace tuppo {
namespace {

using standins::adventure::kOdds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdventureTest : public PopupTest {
protected:
    void Win(const std::string& prizeId) {
        Popups().ShowAdventureSuccess(prizeId);
        Settle();
    }
    void ListPrizes(const std::vector<std::string>& codes) {
        Json list = Json::array();
        for (const std::string& code : codes) list.push_back({{"rewardCode", code}});
        // The reply has to be in place before the panel opens and asks for it.
        ReplyWithPayload({{"rewardList", list}});
        Popups().ShowMyPrizePanel();
        Settle();
    }

    static void Own(const std::vector<int>& skins) {
        for (const int skinId : skins) SkinController::Instance().AddNewSkin(skinId);
    }
    static std::vector<int> Owned() { return SkinController::Instance().GetUserSkins(); }
    static int Worn() { return UserDataController::Instance().GetUserInfo().skinId; }
    std::vector<std::string> SkinsSent() const {
        std::vector<std::string> skins;
        for (const auto& request : Server().RequestLog()) {
            // Counts only uploads that the server accepted. The skin number travels as text, hence
            // the strings in the result.
            if (request.path.ends_with("/addSkin") && request.code == 0)
                skins.push_back(ParseJson(request.body)["skinId"]);
        }
        return skins;
    }
    static std::vector<std::string> ListedPictures() {
        std::vector<std::string> pictures;
        for (const Node* slot : ActiveChildren("_prizeLayout")) pictures.push_back(PictureOf(slot->Child(0)));
        return pictures;
    }
};

TEST_F(AdventureTest, TheRulesQuoteTheServersOdds) {
    AdventurePanel::Instance().Show();
    Tap("StartAdventureRule");
    Settle();
    Look("adventure-rules");
    // Used again after the panel was closed and reopened, so this relies on the panel keeping its
    // nodes instead of building new ones.
    const Node& rules = *FindVisible("rules");
    const char* columns[] = {"easy", "hard", "hell"};
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const auto shown = [&](const std::string& prize) {
            return rules.Part("odds" + prize).Part<Text>(columns[difficulty]).GetText();
        };
        // What the prizes leave of 100 percent is the chance of no prize, shown in the row "-1".
        // Prizes adding up to 30 would leave 70 there.
        int rest = 100;
        for (const auto& odds : kOdds) {
            EXPECT_EQ(shown(odds.prize), fmt::format("{}%", odds.percent[difficulty])) << odds.prize;
            rest -= odds.percent[difficulty];
        }
        EXPECT_EQ(shown("-1"), fmt::format("{}%", rest));
    }

    DragToEnd("rules");
    Look("adventure-rules-end");
    EXPECT_TRUE(IsInside(rules.Part("notes"), "rules"));
    Tap("closeBtn");
    Tap("StartAdventureRule");
    // The list was left at its end, so a reopened panel must have gone back to the top.
    EXPECT_EQ(rules.Part("content").Position().y, 0);
}

TEST_F(AdventureTest, EachDifficultyIsDescribedWithTheServersOddsInEveryLanguage) {
    AdventurePanel::Instance().Show();
    Look("adventure-screen");
    const std::string names[] = {"Easy", "Hard", "Hell"};
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const std::string& name = names[difficulty];
        Tap("Start" + name + "Mode");
        Settle();
        Look("adventure-describe-" + name);
        // The event says "Model" where the button says "Mode".
        EXPECT_EQ(EventNames().back(), "Click" + name + "Model");
        EXPECT_EQ(TextOf("ribbon/title"), Localization::Translate("Adventure/" + name + "Mode"));
        // The text closes with a percentage, a line holding a single space, and the note for the
        // difficulty, whose row is two above the index: R2 for easy, R4 for hell.
        EXPECT_THAT(TextOf("desc"),
                    testing::EndsWith("%\n \n" + Localization::Translate(
                                                     fmt::format("Adventure/ModeR{}C3", difficulty + 2))));
        Tap("closeBtn");

        // The description quotes two sums: the chance of winning anything, and that of the prizes
        // outside the type R2C1. Find is used without a null check, so the prize table must know
        // every code in the odds.
        int any = 0;
        int rare = 0;
        for (const auto& odds : kOdds) {
            any += odds.percent[difficulty];
            if (AdventurePrize::Find(odds.prize)->typeTerm != "Adventure/ProbabilityR2C1")
                rare += odds.percent[difficulty];
        }
        // The odds are written into the translations by hand or not at all from code, so each
        // language is checked. With sums of 30 and 5, a text needs ">30%" on one line and ">5%" on
        // the next.
        for (const auto& [language, text] :
             Localization::AllTerms().at("Adventure/Probability" + name + "Mode"))
            EXPECT_THAT(text, testing::ContainsRegex(fmt::format(">{}%.*\n.*>{}%", any, rare))) << language;
    }
}

TEST_F(AdventureTest, ASkinPrizeIsAMissingSkinWhileThereIsOne) {
    // Leaves one gap in each pool: 15 for prize "1", and 17 for prize "2". That makes the first
    // two draws certain.
    Own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18});
    Win("1");
    Look("adventure-prize-skin");
    EXPECT_EQ(Worn(), 15);
    EXPECT_EQ(PictureOf(*FindVisible("_defaultIcon")), "tuppo15");
    Win("2");
    EXPECT_EQ(Worn(), 17);
    EXPECT_THAT(Owned(), testing::IsSupersetOf({15, 17}));
    EXPECT_THAT(SkinsSent(), ElementsAre("15", "17"));

    const std::vector<int> all = Owned();
    Win("1");
    // With no skin missing, the draw may fall on any skin of the pool, so only its range can be
    // checked. The skin is worn and sent again, but the owned list stays as it was.
    const int general = Worn();
    EXPECT_TRUE(general <= 15 && general != 14) << general;
    Win("2");
    EXPECT_THAT(Worn(), testing::AnyOf(14, 16, 17, 18));
    EXPECT_EQ(Owned(), all);
    EXPECT_THAT(SkinsSent(), ElementsAre("15", "17", std::to_string(general), std::to_string(Worn())));
}

TEST_F(AdventureTest, TheUltimatePrizeAddsTheMissingRareSkinsAndSendsNothing) {
    Own({16});
    // Has to be set before the popup opens, since the success event reports the difficulty, here
    // as "3".
    GameController::Instance().gameMode = Mode::ADVENTRUE_HELL;
    Win("7");
    Look("adventure-prize-ultimate");
    // Skin 0 is owned from the start, and 16 must not appear twice. The last one added, 18, is
    // worn.
    EXPECT_THAT(Owned(), testing::UnorderedElementsAre(0, 14, 16, 17, 18));
    EXPECT_EQ(Worn(), 18);
    EXPECT_THAT(SkinsSent(), IsEmpty());
    EXPECT_TRUE(FindVisible("_ultimateLayout"));
    EXPECT_FALSE(FindVisible("_defaultLayout"));
    EXPECT_THAT(Events("SuccessPage_Activity"), ElementsAre(Json{{"which", "3"}}));
}

TEST_F(AdventureTest, APicturePrizeIsNamedAndAnUnknownCodeKeepsNothingOfIt) {
    // The type and name are endings of translation terms. The last column holds a code without a
    // prize, shown right after the real one so that leftovers of its picture or texts would be
    // seen.
    const struct {
        std::string code, type, name, next;
    } cases[] = {{"3", "R2C1", "R3C2", "8"},
                 {"4", "R3C1", "R6C2", ""},
                 {"5", "R2C1", "R4C2", "0"},
                 {"6", "R3C1", "R7C2", "-1"}};
    for (const auto& prize : cases) {
        Win(prize.code);
        Look("adventure-prize-" + prize.code);
        EXPECT_EQ(FindVisible("_defaultIcon")->Get<Image>().GetSprite().Name(),
                  "Textures/LargePrize/ic-prize" + prize.code);
        EXPECT_EQ(TextOf("_prizeType"), Localization::Translate("Adventure/Probability" + prize.type));
        EXPECT_EQ(TextOf("_prizeName"), Localization::Translate("Adventure/Probability" + prize.name));
        EXPECT_FALSE(FindVisible("_emptyLayout"));

        Win(prize.next);
        EXPECT_TRUE(FindVisible("_emptyLayout"));
        EXPECT_FALSE(FindVisible("_defaultLayout") || FindVisible("_prizeType") || FindVisible("_prizeName"));
    }
    Look("adventure-prize-none");
    // Picture prizes add no skin.
    EXPECT_THAT(Owned(), ElementsAre(0));
}

TEST_F(AdventureTest, ThePrizeListShowsOnlyWhatItsFirstThreeEntriesNameNow) {
    ListPrizes({"7", "3", "2", "4", "5"});
    Look("adventure-prizes");
    EXPECT_THAT(ListedPictures(), ElementsAre("ic-prize7", "ic-prize3", "ic-prize2"));
    EXPECT_EQ(TextOf("_prize1Type"), Localization::Translate("Adventure/ProbabilityR4C1"));
    EXPECT_EQ(TextOf("_id"), "ID:12345678");
    // The cut to three comes before unknown codes are dropped: "9" has no prize, and "4" does not
    // move up to fill its place.
    ListPrizes({"1", "9", "6", "4"});
    EXPECT_THAT(ListedPictures(), ElementsAre("ic-prize1", "ic-prize6"));
    ListPrizes({"5"});
    EXPECT_THAT(ListedPictures(), ElementsAre("ic-prize5"));
    // With no known code among the entries, the list counts as empty.
    ListPrizes({"x", "-1"});
    EXPECT_TRUE(FindVisible("_emptyLayout"));

    Settings::Current().chatUrl = "https://chat.example/tuppo";
    Tap("StartDiscord");
    EXPECT_THAT(JsonText(standins::EventFile("browser").Read().back()),
                HasSubstr("https://chat.example/tuppo"));
}

TEST_F(AdventureTest, OnlyAFailedPrizeListComesWithTheConnectionToast) {
    // Fills the panel first, so that an old entry showing through the empty page would be noticed.
    ListPrizes({"3"});
    ReplyWithPayload(Json::object());
    Popups().ShowMyPrizePanel();
    // Checked before the popup settles: the old list must be hidden from the moment the panel
    // opens.
    EXPECT_FALSE(FindVisible("_prizeLayout"));
    Settle();
    Look("adventure-prizes-empty");
    EXPECT_TRUE(FindVisible("_emptyLayout"));
    EXPECT_FALSE(ShowsTerm("network_error"));

    ListPrizes({"3"});
    // A refusal gives the same empty page as a reply without a list. Only the toast tells the two
    // apart.
    ReplyWithCode(4000);
    Popups().ShowMyPrizePanel();
    Settle();
    EXPECT_TRUE(FindVisible("_emptyLayout"));
    EXPECT_THAT(ListedPictures(), IsEmpty());
    EXPECT_TRUE(ShowsTerm("network_error"));
}

}  // namespace
}  // namespace tuppo
