/*
 * Holds the settings in memory and mirrors changes to an SQLite file. Setters and deletion update
 * the map and mark the key; Save hands the marked keys and the map to the storage, which works out
 * what to write. With no storage open, reads and changes still work in memory and Save does
 * nothing.
 */
#include "engine/store/Prefs.h"

#include <map>
#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/store/PrefsFile.h"

namespace tuppo {
namespace {

std::unique_ptr<PrefsFile> storage;
PrefValues values;
std::set<std::string> changedKeys;
bool saveFailureReported = false;

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, PrefValue value) {
    // The value is copied here because it is still needed below. A new entry already equals it, so
    // without isNew a first value would never be marked for saving.
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changedKeys.emplace(key);
}

void Load(const std::filesystem::path& file) {
    // The globals change only after the whole file is read. If reading throws, the local handle is
    // closed before the caller's handler runs, so SetAside renames a closed file.
    auto opened = std::make_unique<PrefsFile>(file);
    values = opened->ReadAll();
    storage = std::move(opened);
}

void SetAside(const std::filesystem::path& file) {
    std::string aside = file.string() + ".damaged";
    // Takes the first free name: ".damaged", then ".damaged2", ".damaged3".
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = fmt::format("{}.damaged{}", file.string(), n);
    // SQLite's log and shared-memory files move too, so the new database does not start beside an
    // old log. Either may be missing, hence the ignored error code.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(file.string() + suffix, aside + suffix, absent);
    }
    Log::Error("The preference store is damaged. It is kept as {} and a new one is begun.", aside);
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    Close();
    try {
        try {
            Load(file);
        } catch (const PrefsFile::Corrupt&) {
            SetAside(file);
            Load(file);
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot write to {} ({}). Progress will not be kept.", file.string(), error.what());
    }
}

void Prefs::Close() {
    // Must come first: it needs the storage, values and marks that the next lines drop.
    Save();
    storage.reset();
    values.clear();
    changedKeys.clear();
}

bool Prefs::HasKey(std::string_view key) {
    return values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
    // The key is marked although its value is gone: a marked key without a value is what makes
    // Write delete the row.
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Prefs::Save() {
    if (!storage || changedKeys.empty()) return;
    try {
        storage->Write(changedKeys, values);
        changedKeys.clear();
        saveFailureReported = false;
    } catch (const std::exception& error) {
        // The keys stay marked, so a later save tries them again.
        if (!std::exchange(saveFailureReported, true)) Log::Error("Cannot save progress: {}", error.what());
    }
}

Json Prefs::Values() {
    Json object = Json::object();
    for (const auto& [key, value] : values)
        object[key] = std::visit([](const auto& each) { return Json(each); }, value);
    return object;
}

}  // namespace tuppo
