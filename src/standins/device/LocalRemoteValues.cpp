/*
 * Moves values through stages: Fetch copies the served ones aside, Activate makes those current
 * and writes them to disk, and GetText looks in the current ones before the defaults. A fetch
 * alone changes nothing that GetText returns. Callbacks are posted to the main thread, not called
 * in place.
 */
#include "standins/device/LocalRemoteValues.h"

#include "engine/base/AppInfo.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Record.h"

namespace tuppo::standins {

LocalRemoteValues::LocalRemoteValues(Values served)
    : file(AppInfo::DataFolder() / "remote-values.json"), served(std::move(served)) {
    try {
        // Broken JSON leaves activated empty, so GetText falls back to the defaults.
        activated = ReadJson<Values>(ReadFile(file).value_or("{}"));
    } catch (const JsonError& error) {
        Log::Warning("Ignoring {}: {}", file.string(), error.what());
    }
}

void LocalRemoteValues::SetDefaults(Values values, std::function<void()> done) {
    defaults = std::move(values);
    MainThread::Post(Lifetime::Forever(), std::move(done));
}

void LocalRemoteValues::Fetch(std::chrono::seconds, std::function<void(bool)> done) {
    fetched = served;
    MainThread::Post(Lifetime::Forever(), [done] { done(true); });
}

void LocalRemoteValues::Activate(std::function<void()> done) {
    // Skips the write when nothing was fetched or nothing changed. If the write fails, the new
    // values still apply for this run.
    if (fetched && *fetched != activated) {
        activated = *fetched;
        if (!WriteFile(file, WriteJson(activated))) Log::Warning("Cannot write {}", file.string());
    }
    MainThread::Post(Lifetime::Forever(), std::move(done));
}

std::string LocalRemoteValues::GetText(const std::string& key) const {
    for (const Values* values : {&activated, &defaults}) {
        if (values->contains(key)) return values->at(key);
    }
    return "";
}

}  // namespace tuppo::standins
