#pragma once
// The game's sounds over the shipped catalogue and mixer: the game's buckets on a real preferences
// file, the SDK audio behind the facade, and the game's sound table set up as the game scene does.

#include <memory>
#include <optional>

#include "game/audio/AudioPlayer.h"
#include "game/boot/ProjectSaveDataInterface.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/ShippedAudio.h"

namespace zrtest {

class GameAudioFixture : public SaveDataFixture {
protected:
    using Channels = AudioPlayer::Channels;
    using ClipMember = ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*;

    void SetUp() override {
        SaveDataFixture::SetUp();
        m_saveData.Initialise(engine::GameObject::Create("SaveDataInterface")->AddComponent<ProjectSaveDataInterface>(),
                              {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        m_shipped.emplace();
        AudioPlayer::Setup();
    }

    [[nodiscard]] engine::AudioSource& Source(Channels channel) {
        return *m_shipped->Manager().GetAudioSourceForChannel(static_cast<int>(channel));
    }
    [[nodiscard]] const engine::AudioClip* Clip(ClipMember clip) const { return m_shipped->Clip(clip); }
    [[nodiscard]] const ZRAudio::AudioSoundList& Catalogue() const { return m_shipped->Sounds(); }
    [[nodiscard]] ZRAudio::AudioManager& Audio() { return m_shipped->Manager(); }
    // The mixer's exposed parameter now; -1000 for a name it does not expose.
    [[nodiscard]] float MixerValue(const char* parameter) const {
        return Catalogue().audioMixer.Get()->GetFloat(parameter).value_or(-1000.0f);
    }

    ZRCore::SaveData::SaveDataManager m_saveData;
    std::optional<ShippedAudio> m_shipped;
};

}  // namespace zrtest
