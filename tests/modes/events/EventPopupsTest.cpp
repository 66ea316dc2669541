/*
 * Checks how the anniversary calendar and the blind box announcement turn a configured date window
 * into what the player sees. A test stores the window, opens a popup, lets it settle and reads
 * pictures and texts from the live nodes. The configuration is a shared singleton, so the window
 * must be in place before the popup opens.
 */
#include "engine/store/Prefs.h"
#include "modes/PopupTest.h"
#include "modes/events/ZubActivityConfig.h"
#include "shell/Constant.h"

namespace tuppo {
namespace {

using testing::HasSubstr;

// The tests run on 2025-03-12.
class EventPopupsTest : public PopupTest {
protected:
    // Both popups get the same window, so one call is enough to try either of them.
    static void Configure(const std::optional<EventWindow>& window) {
        ZubActivityConfig::Instance().configData = ActivityConfigData{
            .oneYear = window,
            .blindBoxParty = BlindBoxInfo{.conditionConfig = BlindboxCondition{.special = window}}};
    }
    void OpenCalendar(const std::string& start, const std::string& end) {
        Configure(EventWindow{true, start, end});
        Popups().ShowAnniversary();
        Settle();
    }
    static std::vector<Node*> Days() { return ActiveChildren("m_clockPanel"); }
    static std::string StateOf(const Node* day) { return PictureOf(day->Part("m_stateImg")); }
};

TEST_F(EventPopupsTest, AYearLongCalendarMarksOneTodayAndAShorterOneHidesTheRest) {
    Prefs::SetString(Constant::ANNI_PASS_DATE, "");
    OpenCalendar("20240601", "20250601");
    Look("anniversary-year");
    const std::vector<Node*> days = Days();
    // The end date is not a day of the event: 1 June 2024 up to 1 June 2025 gives 365 days, the
    // last being 31 May.
    ASSERT_EQ(days.size(), 365U);
    ASSERT_EQ(std::ranges::count(days, "ic-anni-clock", StateOf), 1);
    const Node& today = **std::ranges::find(days, "ic-anni-clock", StateOf);
    EXPECT_EQ(today.Part<Text>("m_dateTxt").GetText(), "03/12");
    EXPECT_TRUE(IsInside(today, "calendar"));
    DragToEnd("calendar");
    EXPECT_TRUE(IsInside(*days.back(), "calendar"));

    // A collected day counts before today's mark, and never while it is still to come.
    Prefs::SetString(Constant::ANNI_PASS_DATE, R"(["03/12","03/13"])");
    OpenCalendar("20250312", "20250314");
    ASSERT_EQ(Days().size(), 2U);
    EXPECT_EQ(StateOf(Days()[0]), "ic-anni-pass");
    EXPECT_EQ(StateOf(Days()[1]), "ic-anni-lock");
    EXPECT_TRUE(IsInside(*Days()[0], "calendar"));

    // Equal dates leave zero days, which shows a notice and does not close the popup.
    OpenCalendar("20250312", "20250312");
    EXPECT_TRUE(FindVisible("noDays"));
}

TEST_F(EventPopupsTest, AnUnusableWindowClosesEitherPopup) {
    // In order: no window, switched off, no start, no end, 30 February, an end that is no date, an
    // end before the start, and 367 days, where the 365 above are accepted.
    const std::optional<EventWindow> windows[] = {
        std::nullopt,
        EventWindow{false, "20250301", "20250308"},
        EventWindow{true, "", "20250308"},
        EventWindow{true, "20250301", ""},
        EventWindow{true, "20250230", "20250320"},
        EventWindow{true, "20250301", "soon"},
        EventWindow{true, "20250308", "20250301"},
        EventWindow{true, "20250301", "20260303"},
    };
    for (const auto& window : windows) {
        for (const auto show : {&PopUpManager::ShowAnniversary, &PopUpManager::ShowBlindbox}) {
            Configure(window);
            (Popups().*show)();
            Settle();
            EXPECT_FALSE(FindVisible("m_descTxt")) << WriteJson(window);
        }
    }
}

TEST_F(EventPopupsTest, TheAnnouncementRunsToTheLastMinuteBeforeTheEndDate) {
    // Today is before the start, yet the announcement opens. The end date is excluded, so 17 June
    // gives 16 June 23:59.
    Configure(EventWindow{true, "20250610", "20250617"});
    Popups().ShowBlindbox();
    Settle();
    Look("blindbox-announcement");
    EXPECT_THAT(TextOf("m_descTxt"), testing::AllOf(HasSubstr("06/10 00:00"), HasSubstr("06/16 23:59")));
}

}  // namespace
}  // namespace tuppo
