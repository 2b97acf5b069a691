/*
 * Checks that the mixer's master volume follows the remote effects setting and the player's saved
 * switch: with settings published it is 0 when both are on and -80 otherwise. The controller
 * applies the switches when it starts, within the frame StartController runs, and again at each
 * PublishedCoreSettings::Update. The last test needs no controller, as the mute toggle acts on the
 * listener's volume and not on the mixer.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/audio/AudioController.h"
#include "game/audio/MuteAudio.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioListener.h"
#include "tests/game/audio/GameAudioFixture.h"
#include "tests/support/PublishedCoreSettings.h"

namespace {

class AudioControllerTest : public zrtest::GameAudioFixture {
protected:
    // Edits a copy of the audio settings and puts it back whole. The controller hears of the
    // change at the next Update, not here.
    void SetRemoteSfx(bool enabled) {
        ZRGameSettings::Audio audio = m_settings->Settings().Audio();
        audio.SetEnableSFX(enabled);
        m_settings->Settings().SetAudio(audio);
    }
    void StartController() {
        engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
        RunFrames(1);
    }
    [[nodiscard]] float Volume() const { return MixerValue(AudioPlayer::VOLUME_PARAMETER); }

    // Left empty by the test that starts the controller before any core settings exist.
    std::optional<zrtest::PublishedCoreSettings> m_settings;
};

TEST_F(AudioControllerTest, SoundNeedsTheRemoteSwitchAndThePlayersSwitchAtStartAndAfterEachUpdate) {
    m_settings.emplace();
    BucketGameplay::SetAudioEnabled(false);
    StartController();
    EXPECT_FLOAT_EQ(Volume(), -80.0f);

    struct Row {
        bool remote;
        bool saved;
        float volume;
    };
    for (const Row& row : std::vector<Row>{{true, true, 0.0f}, {false, true, -80.0f}, {true, false, -80.0f}}) {
        SetRemoteSfx(row.remote);
        BucketGameplay::SetAudioEnabled(row.saved);
        zrtest::PublishedCoreSettings::Update();
        EXPECT_FLOAT_EQ(Volume(), row.volume) << "remote " << row.remote << ", saved " << row.saved;
    }
}

TEST_F(AudioControllerTest, BeforeCoreSettingsExistThePlayersSwitchDecides) {
    // Silences the mixer to -80 first, so that a volume of 0 afterwards can only come from the
    // controller's start.
    AudioPlayer::EnableAudio(false);
    StartController();
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(AudioControllerTest, AGoneControllerNoLongerFollowsUpdates) {
    m_settings.emplace();
    engine::GameObject* object = engine::GameObject::Create("AudioController");
    object->AddComponent<AudioController>();
    RunFrames(1);
    engine::Object::Destroy(object);
    RunFrames(1);

    // The volume was 0 after the start; a controller still listening would take it to -80 on this
    // update.
    SetRemoteSfx(false);
    zrtest::PublishedCoreSettings::Update();
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(AudioControllerTest, TheMuteToggleFollowsTheSdksEffectsSwitch) {
    auto* mute = engine::GameObject::Create("Mute")->AddComponent<MuteAudio>();
    Audio().SetSFXEnabled(false);
    mute->OnTogglePressed();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    Audio().SetSFXEnabled(true);
    mute->OnTogglePressed();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

}  // namespace
