#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSource.h"
#include "sdk/base/Utils/BaseBehaviour.h"
#include "sdk/services/Audio/AudioClipReference.h"

namespace ZRAudio {

// One channel of the audio mixer: an audio source feeding one mixer group, playing one clip at a
// time at the clip's volume times the channel's base volume.
//
// Each play waits the clip's length in scaled game time and then calls its end callback. A new play
// cancels the wait of the one before, so a callback never fires early for the clip that replaced its
// own. Pause and Unpause with a time fade the source to 0 (and pause it) or back to the base volume.
class AudioChannel : public ZRCore::Utils::BaseBehaviour {
public:
    // Adds the audio source, routed to the group.
    void Init(engine::AudioMixerGroup mixerGroup);

    // delay: a start delay in samples at 44,100 a second. Skipped for a missing clip, and while the
    // channel plays unless force is set.
    void Play(const AudioClipReference* clip, std::uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch);
    // At the clip's volume times `volume`; the base volume does not apply.
    void PlayOneShot(const AudioClipReference* clip, float volume, float pitch);
    void Stop();
    // time: seconds of the fade; about 0 (or less) pauses or resumes at once, the volume untouched.
    void Pause(float time);
    void Unpause(float time);
    void SetLooping(bool looping);
    void SetVolume(float volume) noexcept { m_baseVolume = volume; }
    [[nodiscard]] float GetVolume() const noexcept { return m_baseVolume; }
    [[nodiscard]] bool GetChannelPaused() const noexcept { return m_channelPaused; }
    [[nodiscard]] engine::AudioSource* GetAudioSource() const noexcept { return m_audioSource.Get(); }
    [[nodiscard]] const engine::AudioMixerGroup& GetAudioMixerGroup() const noexcept { return m_audioMixerGroup; }

private:
    engine::Routine CallbackAfter(float seconds);
    engine::Routine FadeTo(float target, float time);

    float m_baseVolume = 1.0f;
    engine::Ref<engine::AudioSource> m_audioSource;
    std::function<void()> m_callback;
    engine::AudioMixerGroup m_audioMixerGroup;
    bool m_channelPaused = false;
    engine::Coroutine m_pauseFn;
    engine::Coroutine m_endWait;  // the latest play's wait for its clip's end
};

}  // namespace ZRAudio
