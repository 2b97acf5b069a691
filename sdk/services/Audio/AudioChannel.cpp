#include "sdk/services/Audio/AudioChannel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"

namespace ZRAudio {

namespace {

// About 0, below it or not a number: the change has no time to fade over.
[[nodiscard]] bool IsInstant(float time) noexcept { return !(time > 0.0f) || engine::Mathf::Approximately(time, 0.0f); }

}  // namespace

void AudioChannel::Init(engine::AudioMixerGroup mixerGroup) {
    m_audioMixerGroup = mixerGroup;
    m_audioSource = gameObject()->AddComponent<engine::AudioSource>();
    m_audioSource->SetOutputAudioMixerGroup(std::move(mixerGroup));
}

void AudioChannel::Play(const AudioClipReference* clip, std::uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch) {
    auto audioClip = clip ? clip->audioClip.Get() : nullptr;
    if (!audioClip || (m_audioSource->isPlaying() && !force)) return;
    const float length = audioClip->length;
    m_audioSource->SetClip(std::move(audioClip));
    m_audioSource->SetPitch(pitch);
    m_callback = std::move(callback);
    m_audioSource->SetVolume(clip->volume * m_baseVolume);
    m_audioSource->SetLoop(looping);
    // The earlier play's wait ends here: its finished callback would otherwise fire for this play.
    StopCoroutine(m_endWait);
    m_endWait = StartCoroutine(CallbackAfter(length));
    m_audioSource->Play(delay);
}

void AudioChannel::PlayOneShot(const AudioClipReference* clip, float volume, float pitch) {
    auto audioClip = clip ? clip->audioClip.Get() : nullptr;
    if (!audioClip) return;
    m_audioSource->PlayOneShot(std::move(audioClip), clip->volume * volume);
    m_audioSource->SetPitch(pitch);
}

void AudioChannel::Stop() { m_audioSource->Stop(); }

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    // An instant pause or a new fade replaces a fade still running, which would undo it.
    StopCoroutine(m_pauseFn);
    if (IsInstant(time))
        m_audioSource->Pause();
    else
        m_pauseFn = StartCoroutine(FadeTo(0.0f, time));
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    // As for a pause: the new change replaces a fade still running.
    StopCoroutine(m_pauseFn);
    if (IsInstant(time))
        m_audioSource->UnPause();
    else
        m_pauseFn = StartCoroutine(FadeTo(m_baseVolume, time));
}

void AudioChannel::SetLooping(bool looping) { m_audioSource->SetLoop(looping); }

engine::Routine AudioChannel::CallbackAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // A copy: the callback may start the next play, which replaces the channel's callback.
    if (const auto callback = m_callback) callback();
}

engine::Routine AudioChannel::FadeTo(float target, float time) {
    // The source cannot go beyond its own range, so a target outside it would never be reached.
    target = engine::Mathf::Clamp01(target);
    const float start = m_audioSource->volume();
    // Resumes a source paused at any volume, not only one faded out to 0.
    if (target > 0.0f) m_audioSource->UnPause();
    float elapsed = 0.0f;
    while (!engine::Mathf::Approximately(m_audioSource->volume(), target)) {
        elapsed += engine::Time::deltaTime();
        m_audioSource->SetVolume(engine::Mathf::Lerp(start, target, elapsed / time));
        co_await engine::NextFrame{};
    }
    m_audioSource->SetVolume(target);
    if (target <= 0.0f) m_audioSource->Pause();
}

}  // namespace ZRAudio
