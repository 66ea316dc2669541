#include "activities/web/ActiveManager.h"

#include "activities/ActivityWire.h"
#include "activities/PromotionTest.h"
#include "services/util/SecurityUtils.h"
#include "services/util/web/HttpRequest.h"
#include "standins/device/LocalWebView.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Host : OnUlqActiveViewListener {
    void OnActiveBtnClick(int id) override { heard.push_back(fmt::format("click {}", id)); }
    void OnActiveShown(int id) override { heard.push_back(fmt::format("shown {}", id)); }
    void OnActiveClose(int id) override { heard.push_back(fmt::format("close {}", id)); }
    std::vector<std::string> heard;
};

class ActiveManagerTest : public PromotionTest {
protected:
    void Init() {
        HttpRequest::Instance().InitWithHost(canvas->Get<LanguageMar>());
        ActiveManager::SetOnActiveListener(host);
        actives.Init(SystemAttribution::APP_ID, [this](int code) { results.push_back(code); });
        Wait(0.2);
    }

    /// Promotions 9 and 4, among an empty entry and a repeated one.
    void InitWithTwo() {
        const auto active = [&](int id, const std::vector<std::string>& placements) {
            return Json{{"id", id},
                        {"entranceIcon", Picture("Promotion/entrance")},
                        {"placementList", placements},
                        {"new", 1}};
        };
        // Both promotions name "b", and the second 9 repeats "a", so the placement ids come out as
        // a, b, c only if repeats are dropped.
        const Json list = {active(9, {"a", "b"}), nullptr, active(4, {"b", "c"}), active(9, {"a"})};
        // Set before Init, because Init sends the request that this answers.
        ReplyWith({.body = Sealed(list.dump()).dump()});
        Init();
    }

    UlqActiveView& View(int index) { return *actives.GetAllActiveViews().at(index); }
    standins::LocalWebView& Page(int index) {
        return dynamic_cast<standins::LocalWebView&>(View(index).Page());
    }
    std::vector<std::string> HeardAfter(double seconds) {
        Wait(seconds);
        return std::exchange(host->heard, {});
    }

    ActiveManager& actives = ActiveManager::getInstance();
    const std::shared_ptr<Host> host = std::make_shared<Host>();
    std::vector<int> results;
};

TEST_F(ActiveManagerTest, SendsTheFixedRequestOnceAndLoadsThePageWithoutFileAccess) {
    Settings& settings = Settings::Current();
    RequestParam request = PlainActivityRequest();
    // The fixed request is sent exactly as written here, so these three fields must already be
    // encrypted with the shared AES key.
    for (std::string* field : {&request.gaid, &request.productKey, &request.version})
        *field = *SecurityUtils::AesEncrypt(*field, settings.activityAesKey);
    settings.activityFixedRequest = WriteJson(request);
    Wait(2);
    Init();
    // The second call must neither send another request nor report another result, which the
    // single accepted request and the single 0 below show.
    Init();

    EXPECT_EQ(Server().AcceptedCount("/obtain_info"), 1);
    // The server logs only the first 1,024 bytes of a body, so this comparison needs a request no
    // longer than that.
    EXPECT_EQ(Server().RequestLog().front().body, settings.activityFixedRequest);
    EXPECT_THAT(results, ElementsAre(0));
    EXPECT_THAT(Page(0).html, testing::HasSubstr("{{commodity_group}}"));
    EXPECT_FALSE(Page(0).options.fileAccess);
    EXPECT_EQ(CountLogged("OnPageFinished code:200"), 1);
}

// No fixed request is set here, and the server refuses what Init sends. The result callback is
// then not run, not even with an error code.
TEST_F(ActiveManagerTest, ARefusalEndsTheFetchWithoutAWord) {
    Init();
    EXPECT_EQ(Server().RefusedCount(), 1);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(actives.isActiveUser());
}

TEST_F(ActiveManagerTest, KeepsEachPromotionOnceAndShowsThoseThatAPushNames) {
    InitWithTwo();
    EXPECT_EQ(Events("sdk_active_request").back()["activeIds"], "[9,4]");
    EXPECT_THAT(actives.GetAllPlacementIds(), ElementsAre("a", "b", "c"));

    // Of the pieces of "x;5;4;", "x" is no number, 5 is no loaded promotion and the last is empty,
    // which leaves 4.
    actives.OnFCMMessageReceived({{"isActiveAutoShow", "true"}, {"activeIds", "x;5;4;"}});
    EXPECT_THAT(HeardAfter(0.1), ElementsAre("shown 4"));
    actives.SetActiveShowEnable(false);
    // Nothing is heard while showing is off. Promotion 9 appears once it is on again, without a
    // second call, and its event still names "invoke" as the source.
    actives.ShowActiveWindow();
    EXPECT_THAT(HeardAfter(0.1), IsEmpty());
    actives.SetActiveShowEnable(true);
    EXPECT_THAT(HeardAfter(0.1), ElementsAre("shown 9"));
    EXPECT_EQ(Events("sdk_active_show").back()["from"], "invoke");

    actives.DestroyActive(4);
    EXPECT_EQ(actives.GetActiveById(4), nullptr);
    EXPECT_EQ(actives.GetAllActiveViews().size(), 1U);
}

TEST_F(ActiveManagerTest, ADialogOpensByItselfThenByItsButtonAndObeysItsPage) {
    InitWithTwo();
    const Handle<Node> button = View(0).activeBtn;
    button->SetParent(*canvas);
    View(0).BindActiveShowPanel(*canvas);
    // Silence for 0.9 seconds and a showing within the next 0.2 put the automatic opening about
    // one second after the panel is bound.
    EXPECT_THAT(HeardAfter(0.9), IsEmpty());
    EXPECT_THAT(HeardAfter(0.2), ElementsAre("shown 9"));
    EXPECT_TRUE(Page(0).isShown);

    Page(0).onMessageReceived.Raise({"close", {{"status", "exception"}}});
    EXPECT_THAT(HeardAfter(0.1), ElementsAre("close 9"));
    EXPECT_FALSE(Page(0).isShown);
    // Closing loads the page a second time, so the count is 2 before the dialog is opened again.
    EXPECT_EQ(Page(0).loadCount, 2);

    Tap("OnActiveBtnCLick");
    EXPECT_THAT(HeardAfter(0.1), ElementsAre("click 9", "shown 9"));
    Page(0).onMessageReceived.Raise({"overtime"});
    EXPECT_THAT(HeardAfter(0.1), ElementsAre("close 9"));
    // Unlike "close", "overtime" also removes the button, and the handle turns false with its
    // node. Showing everything afterwards brings up only promotion 4.
    EXPECT_FALSE(button);
    actives.ShowAllActive("test");
    EXPECT_THAT(HeardAfter(0.1), ElementsAre("shown 4"));
}

}  // namespace
}  // namespace tuppo
