#pragma once

#include <string>

// The numbers of all these enumerations are part of the wire and storage formats.
namespace tuppo {

enum class Mode { DEFAULT, ADVENTRUE_EASY, ADVENTRUE_HARD, ADVENTRUE_HELL, PVP };

/// `CardIncrement` is the bar's extra slot, `CardIncrementLv3` the belt's extra place.
enum class GameItemType { UnDo, Push, Refresh, Revive, CardIncrement, CardIncrementLv3 };

/// `NotUse` is granted and not yet used; `Activity` is granted for free by a heart card.
enum class GameItemStatus { DontHave, NotUse, Used, Activity };

/// Twenty ordinary faces, eight ingredients, the plate and four dishes.
// clang-format off
enum class CardType {
    CARD1, CARD2, CARD3, CARD4, CARD5, CARD6, CARD7, CARD8, CARD9, CARD10,
    CARD11, CARD12, CARD13, CARD14, CARD15, CARD16, CARD17, CARD18, CARD19, CARD20,
    CARD21, CARD22, CARD23, CARD24, CARD25, CARD26, CARD27, CARD28,
    CARD29,
    CARD30, CARD31, CARD32, CARD33,
};
// clang-format on

enum class BlindCardType { Illegal, Wolf, Poo, Paper, Heart, Broom, Leaf };

/// How many cards of one face vanish together.
constexpr int kTriple = 3;
constexpr int kCardTypeCount = static_cast<int>(CardType::CARD33) + 1;
constexpr CardType kPlate = CardType::CARD29;

/// An ingredient or the plate: the faces that go onto the belt in place of the bar.
constexpr bool IsRecipeCard(CardType type) {
    return type >= CardType::CARD21 && type <= kPlate;
}

constexpr bool IsAdventure(Mode mode) {
    return mode >= Mode::ADVENTRUE_EASY && mode <= Mode::ADVENTRUE_HELL;
}

/// The enumerator's name, or its number for a value that has none.
std::string Name(Mode mode);
std::string Name(GameItemType type);
std::string Name(CardType type);
std::string Name(BlindCardType type);

}  // namespace tuppo
