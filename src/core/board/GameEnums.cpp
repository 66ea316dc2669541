/*
 * Turns enumerators into text by their position in a name list, and values outside it into plain
 * decimal numbers. Nothing but order ties a list to its enumeration, so a change to one must be
 * made to the other.
 */
#include "core/board/GameEnums.h"

#include <initializer_list>

namespace tuppo {
namespace {

template <class Enum>
std::string NameAmong(Enum value, std::initializer_list<const char*> names) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::to_string(index);
}

}  // namespace

std::string Name(Mode mode) {
    return NameAmong(mode, {"DEFAULT", "ADVENTRUE_EASY", "ADVENTRUE_HARD", "ADVENTRUE_HELL", "PVP"});
}

std::string Name(GameItemType type) {
    return NameAmong(type, {"UnDo", "Push", "Refresh", "Revive", "CardIncrement", "CardIncrementLv3"});
}

std::string Name(CardType type) {
    const int value = static_cast<int>(type);
    // Faces count from 0 but names from 1: 28 gives CARD29, while 33 gives plain 33.
    return value >= 0 && value < kCardTypeCount ? "CARD" + std::to_string(value + 1) : std::to_string(value);
}

std::string Name(BlindCardType type) {
    return NameAmong(type, {"Illegal", "Wolf", "Poo", "Paper", "Heart", "Broom", "Leaf"});
}

}  // namespace tuppo
