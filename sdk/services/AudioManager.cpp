#include "sdk/services/AudioManager.h"

namespace ZRAudio {

void AudioManager::Play(const AudioClipReference* /*clipRef*/, int /*channel*/, std::uint64_t /*delay*/, bool /*force*/,
                        bool /*looping*/, std::function<void()> /*callback*/, float /*pitch*/) {}

void AudioManager::PlayOneShot(const AudioClipReference* /*clip*/, int /*channel*/, float /*volume*/, float /*pitch*/) {
}

void AudioManager::PlaySFXFromLastPlaybackTime(const AudioClipReference* /*clipRef*/, int /*channel*/,
                                               std::uint64_t /*delay*/, bool /*force*/, bool /*looping*/,
                                               std::function<void()> /*callback*/, float /*pitch*/) {}

void AudioManager::Stop(int /*channel*/) {}

AudioChannel* AudioManager::GetChannel(int /*channel*/) const { return nullptr; }

void AudioManager::SetChannelVolumeInTime(int /*channel*/, float /*volume*/, float /*time*/) {}

float AudioManager::GetTrackLength(const engine::AudioClip* /*clip*/) const { return 0.0f; }

float AudioManager::GetPlaybackTime(int /*channel*/) const { return 0.0f; }

const ZRAudio::AudioSoundList* AudioManager::AudioSoundList() const { return nullptr; }

bool AudioManager::SFXEnabled() const { return false; }

void AudioManager::SetSFXEnabled(bool /*enabled*/) {}

bool AudioManager::MusicEnabled() const { return false; }

void AudioManager::SetMusicEnabled(bool /*enabled*/) {}

}  // namespace ZRAudio
