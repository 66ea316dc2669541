#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Subject.h"

namespace tuppo {

/// A sound, cheap to copy. It is decoded when it is first played. An empty one plays nothing.
class AudioClip {
public:
    AudioClip() = default;

    /// An unknown path logs an error and gives the empty clip.
    static AudioClip Load(std::string_view path);
    /// From the bytes of a sound file.
    static AudioClip FromBytes(std::string bytes, std::string name);

    explicit operator bool() const { return data != nullptr; }
    /// Whether the bytes decode. The sound device must be open.
    bool IsPlayable() const;

private:
    friend class Audio;
    struct Data;

    std::shared_ptr<Data> data;
};

/// Plays effects, which may overlap, and one looping tune. Main thread.
///
/// Until Open has found a sound device everything here works the same, in silence.
class Audio {
public:
    /// False when there is no sound device.
    static bool Open();
    static void Close();

    /// Volumes run from 0 to 1.
    static void PlayEffect(const AudioClip& clip, float volume);
    static void StopEffects();
    /// From its start, in place of any other.
    static void PlayMusic(const AudioClip& clip, float volume);
    static void StopMusic();
    /// The playing tune's name; empty when none plays.
    static std::string CurrentMusic();

    /// Raised with the name of each effect or tune that starts.
    static inline Subject<std::string> onPlay;
};

}  // namespace tuppo
