/*
 * Starts the remote configuration service, often several times within a test, and follows it
 * through the stages it reports. RunWith installs the served values, runs Init and returns the
 * status texts, entry 0 for the end of the fetch and entry 1 for the activation. Constants, Prefs
 * and activated values outlast a run, so the order of the runs matters.
 */
#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"
#include "engine/store/Prefs.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/Constant.h"
#include "standins/device/LocalAnalytics.h"
#include "standins/device/LocalRemoteValues.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OfflineRemoteValues : public standins::LocalRemoteValues {
public:
    using LocalRemoteValues::LocalRemoteValues;

    // The failure is posted, not called from here, so the caller has returned before it hears of
    // it.
    void Fetch(std::chrono::seconds, std::function<void(bool)> done) override {
        MainThread::Post(Lifetime::Forever(), [done] { done(false); });
    }
};

class RemoteConfigTest : public SessionTest {
protected:
    /// Starts the service as a new run would, and gives the status texts of its stages "end" and "active".
    template <class Client = standins::LocalRemoteValues>
    std::vector<std::string> RunWith(RemoteValues::Values served) {
        RemoteValues::Install<Client>(std::move(served));
        // Events of earlier runs are still in the list and must be skipped.
        const std::size_t before = Events("rc_config_case").size();
        FirebaseManager::Instance().Init();
        Wait(0.2);

        std::vector<std::string> steps;
        std::vector<std::string> statuses;
        const std::vector<Json> stages = Events("rc_config_case");
        for (const Json& stage : stages | std::views::drop(before)) {
            steps.push_back(stage["case_step"]);
            if (stage.contains("case_status")) statuses.push_back(stage["case_status"]);
        }
        EXPECT_THAT(steps, ElementsAre("start", "end", "active"));
        return statuses;
    }
};

TEST_F(RemoteConfigTest, FetchedValuesCountOnlyOnceActivatedAndThenStay) {
    const RemoteValues::Values served = {{"showAd_SuccesstoHomePage", "1"},
                                         {"showAd_QuiteGame", "true"},
                                         {"Sum_QuiteGame", "11"},
                                         {"Sum_FailtoHomePage", "12"},
                                         {"showAd_FailtoTryAgain", "0"},
                                         {"Sum_FailtoTryAgain", "13"},
                                         {"ShowNoAdsGameFailCount", "14"},
                                         {"ShowNoAdsVideoCount", "5000000000"},
                                         {"ShowAdTest", "7"}};
    // A flag is on for 1 and off for 0, and the text true also reads as off. The flag that is not
    // served keeps its True. The last count does not fit in 32 bits.
    const std::string values = "status:True,False,11,True,12,False,13,14,5000000000";
    EXPECT_THAT(RunWith(served),
                ElementsAre("result:True,status:False,True,2,True,2,True,2,5,5.reset:True",
                            "result:True," + values + ".reset:True.net:ReachableViaLocalAreaNetwork.test:7"));
    // Offline, the values activated before still apply. The counters were already reset on this
    // day, hence reset:False.
    EXPECT_EQ(RunWith<OfflineRemoteValues>({}).at(0), "result:False," + values + ".reset:False");
}

TEST_F(RemoteConfigTest, CountersAreResetOnceADay) {
    const auto counters = {Constant::GiveUpCount, Constant::FailCount, Constant::TryAgainCount};
    RunWith({});
    EXPECT_EQ(Prefs::GetString("AdCountResetDate"), "2025/03/12");
    for (const char* key : counters) Prefs::SetInt(key, 4);
    RunWith({});
    for (const char* key : counters) EXPECT_EQ(Prefs::GetInt(key), 4);

    // This is one day in milliseconds. The reset depends on the date and happens even when the
    // fetch fails; the fallback of -1 shows that a 0 was really stored.
    Clock::SetVirtualNow(kStartMillis + 86'400'000);
    RunWith<OfflineRemoteValues>({});
    for (const char* key : counters) EXPECT_EQ(Prefs::GetInt(key, -1), 0);
}

TEST_F(RemoteConfigTest, ABadCountKeepsItsValueAndBlocksNothing) {
    RunWith({{"Sum_QuiteGame", "many"}, {"ShowNoAdsVideoCount", "9"}});
    // The text many is not a number, so the earlier 2 stays, and the other count is still taken
    // over.
    EXPECT_EQ(Constant::SumQuiteGame, 2);
    EXPECT_EQ(Constant::ShowNoAdsVideoCount, 9);

    Clock::SetVirtualNow(kStartMillis + 86'400'000);
    EXPECT_THAT(RunWith({{"Sum_QuiteGame", "6"}}).at(0), HasSubstr("reset:True"));
    EXPECT_EQ(Constant::SumQuiteGame, 6);
}

TEST_F(RemoteConfigTest, WithoutItsDependenciesNothingStarts) {
    ExpectError("Could not resolve all analytics dependencies: UnavailableOther");
    Analytics::Install<standins::LocalAnalytics>(false);
    FirebaseManager::Instance().Init();
    Wait(0.2);
    EXPECT_THAT(EventNames(), testing::IsEmpty());
    EXPECT_EQ(CountLogged("InitAdsData"), 0);
    // A start would have set the defaults, which are True and 5 in the first test's status text.
    EXPECT_FALSE(Constant::ShowAdQuiteGame);
    EXPECT_EQ(Constant::ShowNoAdsVideoCount, 3);
}

}  // namespace
}  // namespace tuppo
