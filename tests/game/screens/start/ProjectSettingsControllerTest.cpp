// The settings panel's sound switch as the remote core settings allow it.

#include <optional>

#include <gtest/gtest.h>

#include "game/screens/start/ProjectSettingsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/core/UI/UIAnimator.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedCoreSettings.h"

namespace {

// Builds a panel whose controller switches a child object, the sound toggle, on or off as the
// published settings say.
class ProjectSettingsControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An optional delays the construction of the settings until the engine has been set up.
        m_settings.emplace();
        engine::GameObject* panel = engine::GameObject::Create("SettingsPanel");
        m_toggle = engine::GameObject::Create("SoundToggle");
        // The toggle is a child and not the panel itself, so hiding it leaves the controller's own
        // object active.
        m_toggle->transform()->SetParent(panel->transform(), false);
        panel->AddComponent<ProjectSettingsController>()->SetSoundToggle(
            m_toggle->AddComponent<ZRCore::UI::UIAnimator>());
    }
    void TearDown() override {
        // Withdraws what was published globally before the engine goes down, so the next test
        // starts without it.
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
    }

    void EnableSFX(bool enabled) {
        // Audio is a copy, so the changed value has to be set back to take effect.
        ZRGameSettings::Audio audio = m_settings->Settings().Audio();
        audio.SetEnableSFX(enabled);
        m_settings->Settings().SetAudio(audio);
    }

    std::optional<zrtest::PublishedCoreSettings> m_settings;
    engine::GameObject* m_toggle = nullptr;
};

TEST_F(ProjectSettingsControllerTest, TheSwitchShowsOnlyWhileSoundEffectsAreAllowed) {
    // Set before the first frame, so the controller finds it when it starts.
    EnableSFX(false);
    RunFrames(1);
    EXPECT_FALSE(m_toggle->activeSelf());

    EnableSFX(true);
    zrtest::PublishedCoreSettings::Update();
    EXPECT_TRUE(m_toggle->activeSelf());

    EnableSFX(false);
    // No frame runs between the update and the check, so the controller must react to the update
    // itself and not poll.
    zrtest::PublishedCoreSettings::Update();
    EXPECT_FALSE(m_toggle->activeSelf()) << "hidden at once by the update";
}

}  // namespace
