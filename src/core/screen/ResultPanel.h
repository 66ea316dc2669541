#pragma once

#include <string>
#include <string_view>

#include "core/screen/InGamePanel.h"

namespace tuppo {

/// The base of the win and fail panels: the rank line, the crazy-third try and the way home.
class ResultPanel : public InGamePanel {
public:
    /// Uploads the game's result.
    using CommitAction = std::function<void(bool acquireNewSkin)>;

    void Hide() { Dismiss(); }

protected:
    Node& PanelContent() const { return Part("panelContent"); }

    void ShowCountryRank();
    /// Reports the crazy-third finish, and shows the place that the server answers with.
    void ReportCrazyThirdResult(bool success, int skinId);

    /// Labels a button with the free tries that are left or, without any, with the video badge.
    static void ShowTries(const Node& button, std::string_view labelTerm);
    static void SetLabel(const Node& button, const std::string& label, bool videoBadge);
    /// The panel stays open when the player declines to pay for the try.
    void TryCrazyThird();

    /// `caseType` names the panel for analytics.
    void ExitToHome(const char* caseType);

private:
    /// An empty line hides the row.
    void ShowRankLine(const std::string& line);
};

}  // namespace tuppo
