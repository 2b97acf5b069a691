#pragma once
// The shipped sound catalogue and mixer behind the facade's audio part, over a real preferences
// file, for the kit components that play sounds or flip the switches.

#include <optional>

#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/ShippedAudio.h"

namespace zrtest {

class KitAudioFixture : public SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_saveData.Initialise(nullptr, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        m_shipped.emplace();
    }

    [[nodiscard]] engine::AudioSource& SfxSource() const { return m_shipped->EffectsChannel(); }
    [[nodiscard]] ZRAudio::AudioManager& Audio() { return m_shipped->Manager(); }
    [[nodiscard]] const ZRAudio::AudioSoundList& Sounds() const { return m_shipped->Sounds(); }

    ZRCore::SaveData::SaveDataManager m_saveData;
    std::optional<ShippedAudio> m_shipped;
};

}  // namespace zrtest
