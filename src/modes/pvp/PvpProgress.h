#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuppo {

class Image;
class Slider;
class Text;

/// The collection bar. Six robot wins in a day earn that day's limited skin, and six wins against
/// friends, however long they take, the friend skin.
class PvpProgress : public Component {
public:
    /// Counts a won match towards its bar.
    static void AddWin(bool isInvite);

    /// With `isSuccess` the last step grows into place.
    void UpdateProgress(bool isInvite, bool isSuccess);
    /// Claims the prize, if it is earned and not yet owned.
    void GetTuppoSkin();

private:
    void OnCreate() override;
    void ShowWins(float wins);
    void RefreshAnimState();
    void StartTuppoAnim(bool rising);
    bool IsPrizeOwned() const;

    Slider* progressSlider = nullptr;
    Image* splinter = nullptr;
    Image* prizeTuppo = nullptr;
    Node* sun = nullptr;
    Node* star = nullptr;
    Text* hint = nullptr;
    Text* count = nullptr;

    int _prizeCount = 0;
    int _prizeSkinId = 0;
    bool _isInvite = false;
    Tween growing;
};

}  // namespace tuppo
