/*
 * Fills the player, record and daily result tables with made-up players. Seeding removes the
 * earlier samples, then hands out running sample numbers country by country. A sample's lasting
 * values are drawn from its number and its daily result from the number and the day, so seeding
 * again on the same day repeats them.
 */
#include "standins/server/SamplePlayers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "standins/server/Players.h"

namespace tuppo::standins {
namespace {

constexpr const char* kNames[] = {"Basil", "Fern",  "Pea",   "Kale",  "Mint",  "Sage",  "Leek",  "Bean",
                                  "Dill",  "Plum",  "Fig",   "Okra",  "Beet",  "Chive", "Thyme", "Olive",
                                  "Poppy", "Daisy", "Hazel", "Maple", "Ivy",   "Moss",  "Reed",  "Lily",
                                  "Rose",  "Iris",  "Tansy", "Cress", "Yam",   "Corn",  "Pear",  "Melon",
                                  "Berry", "Acorn", "Aster", "Tulip", "Lotus", "Cumin", "Chard", "Kiwi"};
constexpr const char* kCountries[] = {"KR", "TH", "BR", "DE", "JP", "US", "FR", "MX", "GB", "IN", "CA", "AU",
                                      "ES", "IT", "VN", "ID", "PH", "SE", "NO", "FI", "DK", "NL", "BE", "PL",
                                      "PT", "GR", "TR", "EG", "ZA", "KE", "NG", "AR", "CL", "CO", "PE", "NZ",
                                      "IE", "AT", "CH", "CZ", "MY", "SG", "MA", "HU", "RO", "IS", "EE", "UY"};
// Shares no factor with the number of skins, so the samples go through all of them.
constexpr int kSkinStride = 17;

std::string SampleName(int sample) {
    const int names = std::ssize(kNames);
    const std::string name = fmt::format("Sample {}", kNames[sample % names]);
    // The 40 names repeat with a counter: sample 0 is "Sample Basil" and sample 40 is "Sample
    // Basil 2".
    return sample < names ? name : fmt::format("{} {}", name, sample / names + 1);
}

void AddSample(Database& db, int sample, const std::string& country, const Today& today, int64_t midnight) {
    const std::string id = fmt::format("smpl{:04}", sample + 1);
    // Seeded by the number alone, so these values hold from day to day; adding a draw before the
    // others would change them.
    Random lasting(static_cast<uint64_t>(sample));
    db.Run(R"(INSERT OR REPLACE INTO players (unionId, nickname, country, skin, joinedAt, isSample, matchWins)
              VALUES (?, ?, ?, ?, ?, 1, ?))",
           {id, SampleName(sample), country, sample * kSkinStride % players::kSkinCount, midnight,
            lasting.Next(1, 6) * lasting.Next(1, 7)});
    db.Run("INSERT INTO crazyRecords VALUES (?, ?, ?)", {id, lasting.Next(280, 1200), midnight});

    // The date fills the upper 32 bits and the sample number the lower, so no two pairs of day and
    // sample share a seed.
    Random daily(static_cast<uint64_t>(today.Date()) << 32 | static_cast<uint64_t>(sample));
    const int64_t wins = std::max<int64_t>(1, daily.Next(-3, 5));
    db.Run(
        "INSERT INTO dailyResults VALUES (?, ?, ?, ?, ?, ?)",
        {id, today.Date(), wins + daily.Next(10), wins, daily.Next(170, 780), midnight + daily.Next(1000)});
}

}  // namespace

void SeedSamplePlayers(Database& db, const ServerScenario& scenario, const Today& today) {
    // The plain INSERTs in AddSample rely on the schema's ON DELETE CASCADE to clear old records
    // and results along with their players.
    db.Run("DELETE FROM players WHERE isSample");
    std::vector<std::string> countries = {scenario.country};
    std::ranges::remove_copy(kCountries, std::back_inserter(countries), scenario.country);

    const int64_t midnight = today.Midnight();
    int sample = 0;
    // With DE as the scenario's country and counts of 3 and 2, DE gets samples 0 to 2 and KR gets
    // 3 and 4.
    for (size_t place = 0; place < std::min(countries.size(), scenario.samplesPerCountry.size()); ++place) {
        for (int left = scenario.samplesPerCountry[place]; left > 0; --left) {
            AddSample(db, sample++, countries[place], today, midnight);
        }
    }
}

}  // namespace tuppo::standins
