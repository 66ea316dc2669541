/*
 * Plays the game's sound effects and background music from clips held in two tables. bgmType
 * remembers which track was last started, and PlayBgmAudio and StopBgmAudio both have to keep it
 * up to date. PlayMusicIfOn puts the player's music setting in front of that.
 */
#include "shell/audio/AudioController.h"

#include "shell/player/SettingController.h"

namespace tuppo {
namespace {
constexpr float kVolume = 0.5F;
}

// Every clip is loaded here, so the first use of the controller bears the whole cost.
AudioController::AudioController()
    : AudioList{
          {AudioType::CLICK, AudioClip::Load("Audio/click")},
          {AudioType::VS, AudioClip::Load("Audio/vs")},
          {AudioType::CHALLENGE_SUCCESS, AudioClip::Load("Audio/challenge-success-bgm")},
          {AudioType::CHALLENGE_FAILED, AudioClip::Load("Audio/challenge-failed-bgm")},
          {AudioType::BLINDBOX_BROOM, AudioClip::Load("Audio/blindbox-broom")},
          {AudioType::BLINDBOX_HEART, AudioClip::Load("Audio/blindbox-heart")},
          {AudioType::BLINDBOX_LEAF, AudioClip::Load("Audio/blindbox-leaf")},
          {AudioType::BLINDBOX_PAPER, AudioClip::Load("Audio/blindbox-paper")},
          {AudioType::BLINDBOX_POO, AudioClip::Load("Audio/blindbox-poo")},
          {AudioType::BLINDBOX_WOLF, AudioClip::Load("Audio/blindbox-wolf")},
      },
      BgmList{
          {BgmType::HOME, AudioClip::Load("Audio/home-bgm")},
          {BgmType::GAME, AudioClip::Load("Audio/game-bgm")},
      } {}

void AudioController::PlayEffectsAudio(AudioType type) {
    Audio::PlayEffect(AudioList[type], kVolume);
}

void AudioController::PlayBgmAudio(BgmType type) {
    // std::exchange stores the new type and returns the old one. Asking for HOME while HOME is
    // current therefore changes nothing, and the track does not start over.
    if (std::exchange(bgmType, type) != type) Audio::PlayMusic(BgmList[type], kVolume);
}

void AudioController::StopBgmAudio() {
    Audio::StopMusic();
    // Without this reset, playing HOME, stopping it and asking for HOME again would look like no
    // change, and stay silent.
    bgmType = BgmType::NONE;
}

void AudioController::StopSpecialEffectsAudio() {
    Audio::StopEffects();
}

// Drops the effect clips only; the music table stays, and nothing here loads the effects again.
void AudioController::Clear() {
    AudioList.clear();
}

void PlayMusicIfOn(BgmType type) {
    // The setting is checked here and not in PlayBgmAudio, so a direct call there plays even with
    // music off.
    if (SettingController::Instance().GetSetting().music) AudioController::Instance().PlayBgmAudio(type);
}

}  // namespace tuppo
