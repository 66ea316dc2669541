/*
 * Checks the local replacements for the phone: its identity, its language, the file that records
 * events and the push messages. The device id and the event file live in the test's data folder,
 * so what is kept depends on that folder. Push callbacks are handed to a worker, and the test must
 * run the worker's due tasks before it looks at the result.
 */
#include <cstdlib>

#include "engine/base/AppInfo.h"
#include "engine/base/MainThread.h"
#include "engine/base/Random.h"
#include "engine/base/Worker.h"
#include "services/analytics/WindowsTrackEventHelper.h"
#include "standins/device/EventFile.h"
#include "standins/device/LocalDevice.h"
#include "standins/device/LocalPushMessaging.h"
#include "support/BaseTest.h"

namespace tuppo::standins {
namespace {

using DeviceStandInsTest = BaseTest;

TEST_F(DeviceStandInsTest, TheDeviceIdBelongsToTheFolderAndNotToTheSeed) {
    const std::string first = Device::Install<LocalDevice>("en").UniqueId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    // A second device object on the same folder must find the id that the first one left there.
    EXPECT_EQ(LocalDevice("en").UniqueId(), first);
    // The address is made of "02" and ten digits of the id, twelve in all: an id that begins with
    // 0123456789ab gives 020123456789.
    EXPECT_EQ(WindowsTrackEventHelper::GetMacAddress(), "02" + first.substr(0, 10));

    Random::SeedAll(1);
    // The folder does not exist, yet an id of full length must still come out, and a different
    // one.
    AppInfo::SetDataFolder(folder / "not there");
    EXPECT_THAT(LocalDevice("en").UniqueId(), testing::AllOf(testing::SizeIs(32), testing::Ne(first)));
}

TEST_F(DeviceStandInsTest, NamesTheLanguageOfTheOptionOrTheEnvironment) {
    // Only the first case falls back on this variable, and its ko-KR can come from nowhere else.
    // The other options must win over it.
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    // The encoding suffix is cut off and an underscore becomes a hyphen, so zh_TW gives zh-TW. An
    // unknown code is kept as the culture, but its language is Unknown.
    const std::array<const char*, 3> cases[] = {{"", "ko-KR", "Korean"},
                                                {"C.UTF-8", "en-US", "English"},
                                                {"zh-CN", "zh-CN", "ChineseSimplified"},
                                                {"zh_TW", "zh-TW", "ChineseTraditional"},
                                                {"xx", "xx", "Unknown"}};
    for (const auto& [option, culture, language] : cases) {
        EXPECT_EQ(LocalDevice(option).CultureName(), culture);
        EXPECT_EQ(LocalDevice(option).SystemLanguage(), language);
    }
}

TEST_F(DeviceStandInsTest, AnEventFileStaysSmallAndKeepsTheLatest) {
    EventFile events("test");
    // Each event fills about a tenth of the limit, so fifty of them come to roughly five times
    // what one file may hold.
    const std::string filler(EventFile::kMaxBytes / 10, 'x');
    for (int i = 0; i < 50; ++i) events.Append({{"number", i}, {"filler", filler}});

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder / "events")) bytes += file.file_size();
    EXPECT_LE(bytes, 2 * EventFile::kMaxBytes);
    const std::vector<Json> kept = events.Read();
    ASSERT_GE(kept.size(), 9U);
    // The events kept must be the latest without a gap: if 9 remain, they are numbers 41 to 49.
    EXPECT_EQ(kept.front()["number"], 50 - kept.size());
    EXPECT_EQ(kept.back()["number"], 49);
}

TEST_F(DeviceStandInsTest, PushMessagesWaitForAListenerAndComeOnAnotherThread) {
    LocalPushMessaging push;
    std::vector<std::string> heard;
    // Serves both callbacks, so one list shows the order: first the 32-character token, then the
    // message that came before anyone listened, then the later one.
    const auto hear = [&](const std::string& text) {
        EXPECT_FALSE(MainThread::IsCurrent());
        heard.push_back(text);
    };
    push.Deliver({{"type", "early"}});
    push.Listen(hear, [&](const PushData& data) { hear(data.at("type")); });
    push.Deliver({{"type", "late"}});
    Worker::RunDue();
    EXPECT_THAT(heard, testing::ElementsAre(testing::SizeIs(32), "early", "late"));
}

}  // namespace
}  // namespace tuppo::standins
