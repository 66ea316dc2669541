#pragma once

#include "core/screen/ResultPanel.h"
#include "engine/base/Random.h"

namespace tuppo {

/// Reports a lost daily or crazy-third level, gives a tip, and offers to retry, leave or share.
class GameFailedPanel : public ResultPanel {
public:
    /// The loss is committed at once.
    void Show(const CommitAction& commitAction);

    void OnClickRestart();
    void OnClickExit();
    void OnClickShare();

private:
    void OnShow();
    void UpdateChallengeBtnStatus();

    Random random;
};

}  // namespace tuppo
