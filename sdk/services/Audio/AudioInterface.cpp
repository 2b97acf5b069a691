/*
 * Keeps the audio mixer and looks up its four snapshots by name once, when the mixer is set, so
 * the getters only hand out stored values.
 */
#include "sdk/services/Audio/AudioInterface.h"

#include <string_view>
#include <utility>

namespace ZRAudio::Interface {

void AudioInterface::SetAudioMixerAndSnapshots(std::shared_ptr<engine::AudioMixer> mixer) {
    // Stored before the lookups, because the lambda searches m_audioMixer, not the moved-from
    // parameter.
    m_audioMixer = std::move(mixer);
    const auto snapshot = [this](std::string_view name) {
        return m_audioMixer ? m_audioMixer->FindSnapshot(name) : engine::AudioMixerSnapshot();
    };
    m_allSnapshot = snapshot("All");
    m_noneSnapshot = snapshot("None");
    m_musicSnapshot = snapshot("Music");
    m_sfxSnapshot = snapshot("SFX");
}

}  // namespace ZRAudio::Interface
