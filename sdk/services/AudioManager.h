#pragma once

#include <cstdint>
#include <functional>

#include "sdk/services/AudioChannel.h"
#include "sdk/services/AudioClipReference.h"
#include "sdk/services/AudioSoundList.h"

namespace engine {
struct AudioClip;
}

namespace ZRAudio {

// The SDK's sound service: plays clips on the mixer's channels and applies the music and
// sound-effect switches.
class AudioManager {
public:
    // delay: a start delay in samples at 44,100 a second.
    void Play(const AudioClipReference* clipRef, int channel, std::uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch);
    void PlayOneShot(const AudioClipReference* clip, int channel, float volume, float pitch);
    // Plays as Play does, then resumes from the channel's earlier playback position.
    void PlaySFXFromLastPlaybackTime(const AudioClipReference* clipRef, int channel, std::uint64_t delay, bool force,
                                     bool looping, std::function<void()> callback, float pitch);
    void Stop(int channel);
    [[nodiscard]] AudioChannel* GetChannel(int channel) const;
    // Fades the channel's volume over time seconds; at once when time is 0 or less.
    void SetChannelVolumeInTime(int channel, float volume, float time);
    // Seconds.
    [[nodiscard]] float GetTrackLength(const engine::AudioClip* clip) const;
    [[nodiscard]] float GetPlaybackTime(int channel) const;

    [[nodiscard]] const ZRAudio::AudioSoundList* AudioSoundList() const;
    [[nodiscard]] bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled);
    [[nodiscard]] bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
};

}  // namespace ZRAudio
