#pragma once

#include "core/screen/ResultPanel.h"
#include "engine/base/Random.h"

namespace tuppo {

class InputField;

/// Celebrates a won daily pair or crazy third: the new skin, the result, and the name to upload it under.
class GameSucessPanel : public ResultPanel {
public:
    /// A crazy-third win is committed at once, a daily one when the player confirms the nickname.
    void Show(CommitAction commit);

    void OnClickSkin() { ShowJoinGroupPanel(); }
    void OnClickChangeName();
    void OnClickChallengeLv3();
    void OnClickExit() { ExitToHome("game_success"); }

    /// During the anniversary, collects today's stamp of the pass; the last one brings its skin.
    void CheckAnniversary();

private:
    void OnCreate() override;
    void ShowTime();
    void UpdateChallengeBtnStatus();
    void ShowCrazyThirdWin();
    void ShowDailyWin();
    void RandomGetSkin();
    void GetAndShowNewSkin(int skinId);
    void ShowJoinGroupPanel();
    void OnShow();
    void OnNameEditEnd(const std::string& text);
    void StampAnniversaryPass(const std::string& day, int daysOfAnniversary);

    Node* joinGroupPanel = nullptr;
    Node* getSkinPanel = nullptr;
    Node* namePanel = nullptr;
    InputField* nameInputArea = nullptr;

    CommitAction commitAction;
    bool acquireNewSkin = false;
    std::string editingName;
    Random random;
};

}  // namespace tuppo
