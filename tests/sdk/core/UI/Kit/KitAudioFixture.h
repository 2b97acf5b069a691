/*
 * SetUp builds the parts in the order they depend on each other: save data, sound list and mixer,
 * the AudioInterface component that carries the mixer and its snapshots, and last the AudioManager
 * made ready from that component. Save data and audio manager are each initialised before they are
 * published through Umbrella. Tests can therefore reach the same objects through the facade or
 * through the members.
 */
#pragma once
// The shipped sound catalogue and mixer behind the facade's audio part, over a real preferences
// file, for the kit components that play sounds or flip the switches.

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/AudioManager.h"
#include "sdk/services/AudioSoundList.h"
#include "sdk/services/Interface/AudioInterface.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace zrtest {

class KitAudioFixture : public SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_saveData.Initialise(nullptr, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        m_sounds = engine::Resources::Load<ZRAudio::AudioSoundList>("Audio/AudioSoundList");
        // A failed ASSERT leaves SetUp early and googletest then skips the test body, so no test
        // runs with audio half set up.
        ASSERT_NE(m_sounds, nullptr);
        const std::shared_ptr<engine::AudioMixer> mixer = m_sounds->audioMixer.Get();
        ASSERT_NE(mixer, nullptr);
        auto* audio = engine::GameObject::Create("Audio")->AddComponent<ZRAudio::Interface::AudioInterface>();
        audio->SetAudioMixer(mixer);
        audio->SetAllSnapshot(mixer->FindSnapshot("All"));
        audio->SetNoneSnapshot(mixer->FindSnapshot("None"));
        audio->SetMusicSnapshot(mixer->FindSnapshot("Music"));
        audio->SetSFXSnapshot(mixer->FindSnapshot("SFX"));
        audio->SetAudioSoundList(m_sounds);
        m_audio.Initialise(audio);
        ZRCore::Umbrella::InitialiseAudioUmbrella(&m_audio);
    }

    [[nodiscard]] engine::AudioSource& SfxSource() const {
        return *m_audio.GetAudioSourceForChannel(ZRAudio::AudioManager::CHANNEL_SFX);
    }

    // The facade is handed the addresses of m_saveData and m_audio, so both are fixture members
    // and not locals of SetUp.
    ZRCore::SaveData::SaveDataManager m_saveData;
    std::shared_ptr<ZRAudio::AudioSoundList> m_sounds;
    ZRAudio::AudioManager m_audio;
};

}  // namespace zrtest
