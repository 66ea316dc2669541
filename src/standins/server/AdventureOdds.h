#pragma once

#include <array>
#include <string_view>

namespace tuppo::standins::adventure {

constexpr std::array<std::string_view, 3> kDifficulties = {"common", "hard", "hell"};

/// The chance of one prize at each difficulty.
struct Odds {
    const char* prize;
    std::array<int, kDifficulties.size()> percent;
};

// The rules popup and docs/stand-ins.md quote this table. What a column leaves of 100 wins nothing.
constexpr Odds kOdds[] = {
    {"1", {45, 35, 15}},  // general skin
    {"3", {12, 15, 10}},  // sticker sheet
    {"5", {8, 10, 10}},   // keyring
    {"2", {5, 15, 35}},   // rare skin
    {"4", {0, 6, 12}},    // mug
    {"6", {0, 3, 8}},     // plush
    {"7", {0, 1, 10}},    // all four rare skins
};

}  // namespace tuppo::standins::adventure
