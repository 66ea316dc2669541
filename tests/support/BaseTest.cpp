/*
 * Puts the state that tests share in the process, such as clock, seed and time zone, to fixed
 * values before each test, and records every log line while the test runs. The destructor then
 * holds the record against the allowed and the expected errors, so those may be named at any time
 * before the test ends.
 */
#include "support/BaseTest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/base/AppInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Worker.h"

namespace tuppo {
namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelltuppo-test-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X, in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the test");
    return pattern;
}

bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != text.npos;
}

}  // namespace

BaseTest::BaseTest() : folder(MakeFolder()) {
    SetTimeZone("UTC0");
    AppInfo::SetDataFolder(folder);
    Clock::UseVirtual(kStartMillis);
    Random::SeedAll(1);
    Log::SetVerbose(std::getenv("PELLTUPPO_LOG") != nullptr);
    // Lines may come from other threads, hence the lock. The hook's scope is the last member, so
    // it goes before the list and the mutex that it uses.
    Log::AddHook(listening, [this](const std::string& message, LogType type) {
        const std::scoped_lock lock(mutex);
        logged.emplace_back(message, type);
    });
}

BaseTest::~BaseTest() {
    // Comes first, so that what the workers log until they stop is still judged.
    Worker::StopAll();
    for (const auto& [message, type] : logged) {
        if (type != LogType::Error && type != LogType::Exception) continue;
        const auto isInMessage = [&](const std::string& fragment) { return Contains(message, fragment); };
        if (std::ranges::none_of(allowedErrors, isInMessage))
            ADD_FAILURE() << "Unexpected error: " << message;
        // One error can meet several expectations: "map set is unusable" settles both "map" and
        // "unusable".
        std::erase_if(expectedErrors, isInMessage);
    }
    for (const std::string& fragment : expectedErrors) ADD_FAILURE() << "No error contained: " << fragment;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BaseTest::ExpectError(std::string fragment) {
    // The copy has to be made before the next line moves the text away.
    expectedErrors.push_back(fragment);
    AllowError(std::move(fragment));
}

void BaseTest::AllowError(std::string fragment) {
    allowedErrors.push_back(std::move(fragment));
}

int BaseTest::CountLogged(std::string_view fragment) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(
        std::ranges::count_if(logged, [&](const auto& line) { return Contains(line.first, fragment); }));
}

void BaseTest::SetTimeZone(const char* posixZone) {
    setenv("TZ", posixZone, 1);
    tzset();
}

}  // namespace tuppo
