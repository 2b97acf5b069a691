#pragma once

#include <memory>
#include <utility>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerSnapshot.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Audio/AudioSoundList.h"

namespace ZRAudio::Interface {

// The boot scene's audio assets, handed to the audio manager as its delegate by the launch sequence.
// The snapshots mean: all (music and effects audible), none (silence), music only, effects only.
// The boot scene fills it.
class AudioInterface : public engine::MonoBehaviour, public AudioManager::IDelegate {
public:
    [[nodiscard]] std::shared_ptr<engine::AudioMixer> GetAudioMixer() const override { return m_audioMixer; }
    [[nodiscard]] engine::AudioMixerSnapshot GetAllSnapshot() const override { return m_allSnapshot; }
    [[nodiscard]] engine::AudioMixerSnapshot GetNoneSnapshot() const override { return m_noneSnapshot; }
    [[nodiscard]] engine::AudioMixerSnapshot GetMusicSnapshot() const override { return m_musicSnapshot; }
    [[nodiscard]] engine::AudioMixerSnapshot GetSFXSnapshot() const override { return m_sfxSnapshot; }
    [[nodiscard]] std::shared_ptr<const AudioSoundList> GetAudioSoundList() const override { return m_audioSoundList; }

    // The mixer and its snapshots "All", "None", "Music" and "SFX" (none for a name the mixer
    // lacks); a null mixer leaves no mixer and no snapshots.
    void SetAudioMixerAndSnapshots(std::shared_ptr<engine::AudioMixer> mixer);
    void SetAudioSoundList(std::shared_ptr<const AudioSoundList> soundList) { m_audioSoundList = std::move(soundList); }

private:
    std::shared_ptr<engine::AudioMixer> m_audioMixer;
    engine::AudioMixerSnapshot m_allSnapshot;
    engine::AudioMixerSnapshot m_noneSnapshot;
    engine::AudioMixerSnapshot m_musicSnapshot;
    engine::AudioMixerSnapshot m_sfxSnapshot;
    std::shared_ptr<const AudioSoundList> m_audioSoundList;
};

}  // namespace ZRAudio::Interface
