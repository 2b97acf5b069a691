#include "sdk/core/Umbrella/AudioAccess.h"

#include <utility>

namespace ZRCore {

Umbrella::AudioAccess::AudioAccess(ZRAudio::AudioManager* audioManager) : m_audioManager(audioManager) {}

void Umbrella::AudioAccess::PlaySFX(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping,
                                    std::function<void()> callback, int channel, float pitch) {
    m_audioManager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}

void Umbrella::AudioAccess::PlayMusic(const AudioClipReference* clipRef, std::uint64_t delay, bool force, bool looping,
                                      std::function<void()> callback, int channel, float pitch) {
    m_audioManager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}

void Umbrella::AudioAccess::PlayOneShotSFX(const AudioClipReference* clip, float volume, int channel, float pitch) {
    m_audioManager->PlayOneShot(clip, channel, volume, pitch);
}

void Umbrella::AudioAccess::PlaySFXFromLastPlaybackTime(const AudioClipReference* clipRef, int channel,
                                                        std::uint64_t delay, bool force, bool looping,
                                                        std::function<void()> callback, float pitch) {
    m_audioManager->PlaySFXFromLastPlaybackTime(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}

void Umbrella::AudioAccess::SetChannelVolume(int channel, float volume) {
    m_audioManager->SetChannelVolumeInTime(channel, volume, 0.0f);
}

void Umbrella::AudioAccess::SetChannelVolumeInTime(int channel, float volume, float time) {
    m_audioManager->SetChannelVolumeInTime(channel, volume, time);
}

void Umbrella::AudioAccess::Stop(int channel) { m_audioManager->Stop(channel); }

ZRAudio::AudioChannel* Umbrella::AudioAccess::GetChannel(int channel) const {
    return m_audioManager->GetChannel(channel);
}

float Umbrella::AudioAccess::GetTrackLength(const engine::AudioClip* clip) const {
    return m_audioManager->GetTrackLength(clip);
}

float Umbrella::AudioAccess::GetPlaybackTime(int channel) const { return m_audioManager->GetPlaybackTime(channel); }

const ZRAudio::AudioSoundList* Umbrella::AudioAccess::AudioSoundList() const {
    return m_audioManager->AudioSoundList();
}

std::shared_ptr<const ZRAudio::AudioSoundList> Umbrella::AudioAccess::SharedAudioSoundList() const {
    return m_audioManager->SharedAudioSoundList();
}

bool Umbrella::AudioAccess::SFXEnabled() const { return m_audioManager->SFXEnabled(); }

void Umbrella::AudioAccess::SetSFXEnabled(bool enabled) { m_audioManager->SetSFXEnabled(enabled); }

bool Umbrella::AudioAccess::MusicEnabled() const { return m_audioManager->MusicEnabled(); }

void Umbrella::AudioAccess::SetMusicEnabled(bool enabled) { m_audioManager->SetMusicEnabled(enabled); }

}  // namespace ZRCore
