#pragma once
// The shipped sound list and mixer behind the facade's audio part, as the late start-up step
// publishes them (header-only: only the SDK's test programs link the audio service). Create it once
// the engine runs, one per test: the facade keeps the first publication of its run. The audio
// switches are stored only once the core facade holds a save manager.

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "sdk/services/Audio/AudioInterface.h"

namespace zrtest {

class ShippedAudio {
public:
    ShippedAudio() {
        m_sounds = engine::Resources::Load<ZRAudio::AudioSoundList>("Audio/AudioSoundList");
        const std::shared_ptr<engine::AudioMixer> mixer = m_sounds ? m_sounds->audioMixer.Get() : nullptr;
        if (!mixer) ADD_FAILURE() << "the shipped sound list or its mixer is missing";
        auto* audio = engine::GameObject::Create("Audio")->AddComponent<ZRAudio::Interface::AudioInterface>();
        audio->SetAudioMixerAndSnapshots(mixer);
        audio->SetAudioSoundList(m_sounds);
        m_manager.Initialise(audio);
        ZRCore::Umbrella::InitialiseAudioUmbrella(&m_manager);
    }
    ShippedAudio(const ShippedAudio&) = delete;
    ShippedAudio& operator=(const ShippedAudio&) = delete;

    [[nodiscard]] ZRAudio::AudioManager& Manager() noexcept { return m_manager; }
    [[nodiscard]] const ZRAudio::AudioSoundList& Sounds() const { return *m_sounds; }
    // What the effects channel holds and whether it plays.
    [[nodiscard]] engine::AudioSource& EffectsChannel() const {
        return *m_manager.GetAudioSourceForChannel(ZRAudio::AudioManager::CHANNEL_SFX);
    }
    [[nodiscard]] const engine::AudioClip* Clip(ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*clip) const {
        return (m_sounds.get()->*clip).audioClip.Get().get();
    }

private:
    std::shared_ptr<ZRAudio::AudioSoundList> m_sounds;
    ZRAudio::AudioManager m_manager;
};

}  // namespace zrtest
