/*
 * Feeds encoded sound bytes to SDL_mixer: an effect is decoded whole and kept with its clip, while
 * the tune is streamed from the bytes as it plays. Copies of a clip share one Data, so a decode
 * done for one serves the others. PlayEffect and PlayMusic raise onPlay before they look at the
 * device, so listeners hear the same events in silence.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Resources.h"

namespace tuppo {

struct AudioClip::Data {
    std::string name;
    /// Empty for a packaged clip until it is needed.
    std::string bytes;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};

    SDL_RWops* OpenStream() {
        if (bytes.empty()) bytes = Resources::Read(name).value_or("");
        // The stream reads bytes in place, so they must stay put for as long as it is in use.
        return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    }

    Mix_Chunk* Samples() {
        // A failed decode leaves samples null, so the next call tries again.
        if (!samples) samples.reset(Mix_LoadWAV_RW(OpenStream(), SDL_TRUE));
        return samples.get();
    }
};

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

bool isOpen = false;
/// The tune streams from its clip's bytes.
AudioClip musicClip;
// Declared after musicClip, so that at exit it is destroyed first, while the bytes it streams
// still exist.
std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};

int MixerVolume(float volume) {
    // The fraction is cut off: of the mixer's 128 steps, 0.5 gives 64.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    if (Resources::Find(path)) return FromBytes("", std::string(path));
    Log::Error("Missing sound: {}", path);
    return {};
}

AudioClip AudioClip::FromBytes(std::string bytes, std::string name) {
    AudioClip clip;
    clip.data = std::make_shared<Data>(std::move(name), std::move(bytes));
    return clip;
}

bool AudioClip::IsPlayable() const {
    return data && isOpen && data->Samples();
}

bool Audio::Open() {
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (isOpen) Mix_AllocateChannels(kEffectChannels);
    return isOpen;
}

void Audio::Close() {
    // The tune is freed while the mixer is still open.
    StopMusic();
    if (!std::exchange(isOpen, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::PlayEffect(const AudioClip& clip, float volume) {
    if (!clip) return;
    onPlay.Raise(clip.data->name);
    if (!clip.IsPlayable()) return;
    Mix_VolumeChunk(clip.data->Samples(), MixerVolume(volume));
    // Channel -1 takes a free one; with all 16 busy the effect is dropped.
    Mix_PlayChannel(-1, clip.data->Samples(), 0);
}

void Audio::StopEffects() {
    if (isOpen) Mix_HaltChannel(-1);
}

void Audio::PlayMusic(const AudioClip& clip, float volume) {
    StopMusic();
    if (!clip) return;
    // Keeps the streamed bytes alive, and lets CurrentMusic answer without a device.
    musicClip = clip;
    onPlay.Raise(clip.data->name);
    if (!isOpen) return;
    music.reset(Mix_LoadMUS_RW(clip.data->OpenStream(), SDL_TRUE));
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music.get(), -1) != 0)
        Log::Error("Cannot play {}: {}", clip.data->name, Mix_GetError());
}

void Audio::StopMusic() {
    music.reset();
    musicClip = {};
}

std::string Audio::CurrentMusic() {
    return musicClip ? musicClip.data->name : "";
}

}  // namespace tuppo
