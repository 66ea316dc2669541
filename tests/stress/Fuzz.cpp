#include "stress/Fuzz.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>

#include "engine/base/Log.h"
#include "stress/Mutation.h"

namespace tuppo {
namespace {

constexpr std::size_t kLargestKept = 20'000;
constexpr std::size_t kOutcomeLength = 70;

/// Without its numbers and quotations, which would make every outcome a new one.
std::string KindOf(std::string outcome) {
    std::erase_if(outcome, [](unsigned char each) { return std::isdigit(each); });
    return outcome.substr(0, std::min(outcome.find("last read"), kOutcomeLength));
}

}  // namespace

void Fuzz(const std::vector<std::string>& samples, int runs, const FuzzTarget& target) {
    using Steady = std::chrono::steady_clock;
    const std::chrono::seconds length(NumberSetting("PELLTUPPO_FUZZ_SECONDS", 0));
    const auto end = Steady::now() + length;
    const char* latestInput = std::getenv("PELLTUPPO_FUZZ_INPUT");
    Chance chance(Chance::Seed());
    std::vector<std::vector<std::string>> kept;
    for (const std::string& sample : samples) kept.push_back({sample});
    std::set<std::pair<std::size_t, std::string>> outcomes;

    int done = 0;
    for (; length.count() > 0 ? Steady::now() < end : done < runs; ++done) {
        const std::size_t sample = done % samples.size();
        // Most kept inputs are refused early, and would hide every later fault.
        const std::string input =
            Mutate(chance.Percent(70) ? samples[sample] : chance.Among(kept[sample]), chance);
        if (latestInput) std::ofstream(latestInput, std::ios::binary) << input;
        std::string outcome;
        ASSERT_NO_THROW(outcome = target(sample, input)) << input;
        ASSERT_EQ(Log::UncaughtCount(), 0) << input;
        if (outcomes.emplace(sample, KindOf(outcome)).second && input.size() < kLargestKept)
            kept[sample].push_back(input);
    }
    std::cout << done << " inputs, " << outcomes.size() << " kinds of outcome" << std::endl;
}

}  // namespace tuppo
