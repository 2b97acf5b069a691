#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/MediaAssets.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Audio/AudioChannel.h"
#include "sdk/services/Audio/AudioClipReference.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Audio/AudioSoundList.h"

namespace ZRCore {

// The audio part of the facade; it requires its audio manager. Music and effects differ only by the
// channel the caller picks.
class Umbrella::AudioAccess {
public:
    using AudioClipReference = ZRAudio::AudioClipReference;

    explicit AudioAccess(ZRAudio::AudioManager* audioManager);

    // delay: a start delay in samples at 44,100 a second.
    void PlaySFX(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping,
                 std::function<void()> callback, int channel, float pitch);
    void PlayMusic(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping,
                   std::function<void()> callback, int channel, float pitch);
    void PlayOneShotSFX(const AudioClipReference* clip, float volume, int channel, float pitch);
    void PlaySFXFromLastPlaybackTime(const AudioClipReference* clipRef, int channel, std::uint64_t delay, bool force,
                                     bool looping, std::function<void()> callback, float pitch);
    // At once.
    void SetChannelVolume(int channel, float volume);
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void Stop(int channel);
    [[nodiscard]] ZRAudio::AudioChannel* GetChannel(int channel) const;
    [[nodiscard]] float GetTrackLength(const engine::AudioClip* clip) const;
    [[nodiscard]] float GetPlaybackTime(int channel) const;

    [[nodiscard]] const ZRAudio::AudioSoundList* AudioSoundList() const;
    [[nodiscard]] std::shared_ptr<const ZRAudio::AudioSoundList> SharedAudioSoundList() const;
    [[nodiscard]] bool SFXEnabled() const;
    void SetSFXEnabled(bool enabled);
    [[nodiscard]] bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);

private:
    ZRAudio::AudioManager* m_audioManager;
};

}  // namespace ZRCore
