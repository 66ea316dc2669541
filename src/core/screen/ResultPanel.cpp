/*
 * Gives the win and fail panels their rank line, their crazy-third button and their way home. The
 * answers that it waits for are bound to the current opening, so hiding the panel drops them, and
 * a late one can neither rewrite the line nor start a game.
 */
#include "core/screen/ResultPanel.h"

#include <fmt/format.h>

#include "core/GameController.h"
#include "core/board/GameData.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "modes/crazy/CrazyThirdManager.h"
#include "modes/ranking/RankingController.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/GameHelper.h"

namespace tuppo {

void ResultPanel::ShowRankLine(const std::string& line) {
    Text& areaRankText = Part<Text>("areaRankText");
    areaRankText.SetText(line);
    areaRankText.GetNode().Parent()->SetActive(!line.empty());
}

void ResultPanel::ShowCountryRank() {
    // Without a rank of the player's own, the line shows 0.
    const auto& mine = RankingController::Instance().myrank;
    ShowRankLine(FillPlaceholders(GameHelper::GetTranslation("GameEnd/Areatip"),
                                  {{"{count}", std::to_string(mine ? mine->rank : 0)}}));
}

void ResultPanel::ReportCrazyThirdResult(bool success, int skinId) {
    // Until the answer comes, the line would show the rank of an earlier game.
    ShowRankLine("");
    // Without `show` the row stays hidden.
    const auto answered = [this](bool show, const std::string& rank) {
        if (show)
            ShowRankLine(
                FillPlaceholders(GameHelper::GetTranslation("CrazyMenu/pass_Rank"), {{"{0}", rank}}));
    };
    CrazyThirdManager::Instance().UploadGameResult(success, skinId, thisOpening.Bind(answered));
}

void ResultPanel::ShowTries(const Node& button, std::string_view labelTerm) {
    const auto [left, total] = CrazyThirdManager::Instance().GetActivityCount();
    // With 2 of 3 tries left the label ends in " (2/3)"; with none left it has no count and the
    // video badge appears.
    const std::string tries = left > 0 ? fmt::format(" ({0}/{1})", left, total) : "";
    SetLabel(button, GameHelper::GetTranslation(labelTerm) + tries, left <= 0);
}

void ResultPanel::SetLabel(const Node& button, const std::string& label, bool videoBadge) {
    button.At<Text>("Text").SetText(label);
    button.At("Image").SetActive(videoBadge);
}

void ResultPanel::TryCrazyThird() {
    CrazyThirdManager::Instance().CheckChance(thisOpening.Bind([this](bool byAd) {
        Hide();
        GameController::Instance().StartGame(Mode::DEFAULT, kCrazyThirdLevel, byAd);
    }));
}

void ResultPanel::ExitToHome(const char* caseType) {
    // The game stops only after the content has scaled out, while the press is tracked at once.
    Close(PanelContent(), [] { GameController::Instance().StopGame(); });
    FireBaseEventHelper::Track("click_btn_case", {{"case_type", caseType}});
}

}  // namespace tuppo
