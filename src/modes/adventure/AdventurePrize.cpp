/*
 * Maps a prize code to its kind and to the terms for its type and name, through a fixed table. The
 * entries are constant data, so a pointer that Find returns stays valid for the whole run.
 */
#include "modes/adventure/AdventurePrize.h"

#include <algorithm>

#include "shell/Constant.h"

namespace tuppo {
namespace {

using enum AdventurePrize::Kind;

constexpr std::string_view kGeneral = "Adventure/ProbabilityR2C1";
constexpr std::string_view kRare = "Adventure/ProbabilityR3C1";
constexpr std::string_view kUltimate = "Adventure/ProbabilityR4C1";

// Kind and type term vary apart: pictures come as general (types 3 and 5) and as rare (types 4 and
// 6).
constexpr AdventurePrize kPrizes[] = {
    {Constant::ADVENTURE_PRIZE_TYPE1, GeneralSkin, kGeneral, "Adventure/ProbabilityR2C2"},
    {Constant::ADVENTURE_PRIZE_TYPE2, RareSkin, kRare, "Adventure/ProbabilityR5C2"},
    {Constant::ADVENTURE_PRIZE_TYPE3, Picture, kGeneral, "Adventure/ProbabilityR3C2"},
    {Constant::ADVENTURE_PRIZE_TYPE4, Picture, kRare, "Adventure/ProbabilityR6C2"},
    {Constant::ADVENTURE_PRIZE_TYPE5, Picture, kGeneral, "Adventure/ProbabilityR4C2"},
    {Constant::ADVENTURE_PRIZE_TYPE6, Picture, kRare, "Adventure/ProbabilityR7C2"},
    {Constant::ADVENTURE_PRIZE_TYPE7, AllRareSkins, kUltimate, "Adventure/ProbabilityR8C2"},
};

}  // namespace

const AdventurePrize* AdventurePrize::Find(std::string_view code) {
    const auto* prize = std::ranges::find(kPrizes, code, &AdventurePrize::code);
    return prize == std::end(kPrizes) ? nullptr : prize;
}

}  // namespace tuppo
