/*
 * Makes the screen look right for the current mode and level. SetLevel stores the level and runs
 * the dressing steps, which go by gameMode and currentLevel. The screen is reused between games,
 * so the steps set their parts both ways: what one mode shows or colours is put back when another
 * mode is dressed.
 */
#include <fmt/format.h>

#include "core/screen/GameMain.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

constexpr Color kLawn = Color::Bytes(107, 168, 63);

std::string GamePicture(std::string_view name) {
    return fmt::format("Textures/GamePanel/{}", name);
}

std::string HeaderOf(Mode mode) {
    if (mode == Mode::ADVENTRUE_EASY) return GameHelper::GetTranslation("Adventure/EasyMode");
    if (mode == Mode::ADVENTRUE_HARD) return GameHelper::GetTranslation("Adventure/HardMode");
    if (mode == Mode::ADVENTRUE_HELL) return GameHelper::GetTranslation("Adventure/HellMode");
    // Reached in the daily mode; a match shows no date sign. On 5 March {mm} becomes 3 and {dd}
    // becomes 5, without leading zeros.
    const DateTime today = DateTime::Now();
    return FillPlaceholders(GameHelper::GetTranslation("Game/Date"),
                            {{"{mm}", std::to_string(today.Month())}, {"{dd}", std::to_string(today.Day())}});
}

}  // namespace

void GameMain::SetLevel(int level) {
    // Goes first, because the header and the background depend on it.
    currentLevel = level;
    DressHeader();
    DressTools();
    DressBackground();
    DressMatch();
}

void GameMain::DressHeader() {
    const bool daily = gameMode == Mode::DEFAULT;
    const bool isMatch = gameMode == Mode::PVP;
    returnBtn->SetActive(!isMatch);
    levelItem->GetNode().SetActive(daily);
    // Pictures count from 1, so level 0 shows Level_1.
    levelItem->SetSprite(GamePicture(daily ? fmt::format("Level_{}", currentLevel + 1) : "Level-adventure"));
    Part("dateSign").SetActive(!isMatch);
    if (!isMatch) dateText->SetText(HeaderOf(gameMode));
}

void GameMain::DressTools() {
    constexpr std::pair<const char*, const char*> kPictures[] = {{"pushBtn", "ItemBtn_Push"},
                                                                 {"undoBtn", "ItemBtn_Undo"},
                                                                 {"refreshBtn", "ItemBtn_Refresh"},
                                                                 {"selectedList", "Game_PushList"}};
    // Matches share the adventure pictures: the push button then uses
    // Textures/GamePanel/ItemBtn_Push-adventure.
    const char* variant = gameMode == Mode::DEFAULT ? "" : "-adventure";
    for (const auto& [part, picture] : kPictures) Part<Image>(part).SetSprite(GamePicture(picture) + variant);
}

void GameMain::DressBackground() {
    const bool daily = gameMode == Mode::DEFAULT;
    Image& adventureBG = Part<Image>("adventureBG");
    adventureBG.GetNode().SetActive(!daily);
    if (!daily) {
        adventureBG.SetSprite(gameMode == Mode::PVP ? "Textures/Pvp/bg-game-pvp"
                                                    : "Textures/PopupPanel/bg-adventure");
    }

    // The number alone isn't enough, because the other modes use currentLevel too.
    const bool kitchen = daily && currentLevel == kCrazyThirdLevel;
    Image& ground = mainPanel->Get<Image>();
    if (kitchen) {
        ground.SetSprite(GamePicture("bg_third"));
    } else {
        ground.ClearSprite();
    }
    // White leaves the kitchen picture as it is; elsewhere no picture is set and the colour alone
    // makes the lawn.
    ground.SetColor(kitchen ? Color::White() : kLawn);
    Image& top = mainPanel->At<Image>("topBG1");
    top.SetSprite(kitchen ? GamePicture("bg_third_top") : "Textures/HomePanel/bg_home_top");
    // Read from the sprite just set, so the height fits whichever picture is in use.
    top.GetNode().SetHeight(top.GetSprite().Size().y);
    mainPanel->At("grass").SetActive(!kitchen);
    Part("level3Belt").SetActive(kitchen);
}

}  // namespace tuppo
