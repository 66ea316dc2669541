#pragma once

#include <map>

#include "engine/audio/Audio.h"
#include "engine/base/Singleton.h"

namespace tuppo {

enum class AudioType {
    CLICK,
    VS,
    CHALLENGE_SUCCESS,
    CHALLENGE_FAILED,
    BLINDBOX_BROOM,
    BLINDBOX_HEART,
    BLINDBOX_LEAF,
    BLINDBOX_PAPER,
    BLINDBOX_POO,
    BLINDBOX_WOLF
};

/// `NONE` is the type NULL, a name that C++ has taken.
enum class BgmType { NONE, HOME, GAME };

/// Plays the game's effects and its two tunes. It does not read the player's switches; callers do.
class AudioController : public Singleton<AudioController> {
public:
    AudioController();

    /// On top of whatever is playing.
    void PlayEffectsAudio(AudioType type);
    /// Does nothing when that tune was the last one asked for.
    void PlayBgmAudio(BgmType type);
    void StopBgmAudio();
    void StopSpecialEffectsAudio();
    /// Unloads the effects.
    void Clear();

private:
    std::map<AudioType, AudioClip> AudioList;
    std::map<BgmType, AudioClip> BgmList;
    BgmType bgmType = BgmType::NONE;
};

/// Plays the tune if the player's music switch is on.
void PlayMusicIfOn(BgmType type);

}  // namespace tuppo
