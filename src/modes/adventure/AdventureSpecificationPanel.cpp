/*
 * Fills the popup from the table row of one difficulty, and starts that difficulty's level.
 * RefreshMode stores the mode that StartGame later reads, so it has to run before the player can
 * press start.
 */
#include "modes/adventure/AdventureSpecificationPanel.h"

#include "core/GameController.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/adventure/AdventurePanel.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

struct Difficulty {
    Mode mode;
    const char* titleTerm;
    const char* oddsTerm;
    const char* levelTerm;
    const char* picture;
};

constexpr Difficulty kDifficulties[] = {
    {Mode::ADVENTRUE_EASY, "Adventure/EasyMode", "Adventure/ProbabilityEasyMode", "Adventure/ModeR2C3",
     "Textures/Adventure/mode_easy"},
    {Mode::ADVENTRUE_HARD, "Adventure/HardMode", "Adventure/ProbabilityHardMode", "Adventure/ModeR3C3",
     "Textures/Adventure/mode_hard"},
    {Mode::ADVENTRUE_HELL, "Adventure/HellMode", "Adventure/ProbabilityHellMode", "Adventure/ModeR4C3",
     "Textures/Adventure/mode_hell"},
};

}  // namespace

REGISTER_COMPONENT(AdventureSpecificationPanel, StartGame, Close)

void AdventureSpecificationPanel::OnCreate() {
    title = &Part<Text>("title");
    desc = &Part<Text>("desc");
    picture = &Part<Image>("picture");
}

void AdventureSpecificationPanel::RefreshMode(int newMode) {
    mode = static_cast<Mode>(newMode);
    // Rows are found by their mode, not by its number, so their order in the table is free.
    const auto* difficulty = std::ranges::find(kDifficulties, mode, &Difficulty::mode);
    if (difficulty == std::end(kDifficulties)) return;
    title->SetTerm(difficulty->titleTerm);
    // Both translations go in as markup, so colour tags in them take effect. The line that holds a
    // single space sets them apart.
    desc->SetRichText(GameHelper::GetTranslation(difficulty->oddsTerm) + "\n \n" +
                      GameHelper::GetTranslation(difficulty->levelTerm));
    picture->SetSprite(difficulty->picture);
}

void AdventureSpecificationPanel::StartGame() {
    AdventurePanel::TrackWhich("ClickGoChallege", mode);
    // Hides the adventure screen; the result popups show it again when they close.
    AdventurePanel::Instance().Close();
    CloseWithAnimation();
    GameController::Instance().StartGame(mode, 0, false);
}

}  // namespace tuppo
