// The sound button shows the music switch and flips music and effects together.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "kit/Widgets/SoundToggleWidget.h"
#include "tests/kit/Widgets/KitAudioFixture.h"

namespace {

class SoundToggleWidgetTest : public zrtest::KitAudioFixture {
protected:
    void SetUp() override {
        KitAudioFixture::SetUp();
        m_on = engine::GameObject::Create("On");
        m_off = engine::GameObject::Create("Off");
        m_widget = engine::GameObject::Create("Sound")->AddComponent<ZRGameplay::SoundToggleWidget>();
        m_widget->SetOn(m_on);
        m_widget->SetOff(m_off);
    }

    // Each reading also checks that exactly one of the two objects is active, so a widget that
    // showed both or neither would fail here whatever the caller expects.
    [[nodiscard]] bool ShowsOn() const {
        EXPECT_NE(m_on->activeSelf(), m_off->activeSelf()) << "one of the two shows";
        return m_on->activeSelf();
    }

    engine::GameObject* m_on = nullptr;
    engine::GameObject* m_off = nullptr;
    ZRGameplay::SoundToggleWidget* m_widget = nullptr;
};

TEST_F(SoundToggleWidgetTest, ShowsTheMusicSwitchAndFlipsBothSwitchesToItsOpposite) {
    // With music on and effects off the switches disagree, which is the only way to see which of
    // them the button follows.
    Audio().SetSFXEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(ShowsOn()) << "music decides, not the effects";

    // Effects were already off and stay off: both switches take the opposite of the music switch.
    // Flipping each by itself would have turned the effects on.
    m_widget->OnMusicTooglePressed();
    EXPECT_FALSE(Audio().MusicEnabled());
    EXPECT_FALSE(Audio().SFXEnabled());
    // No frame has run since the press, so the press itself has to refresh the button.
    EXPECT_FALSE(ShowsOn());

    m_widget->OnMusicTooglePressed();
    EXPECT_TRUE(Audio().MusicEnabled());
    EXPECT_TRUE(Audio().SFXEnabled());
    EXPECT_TRUE(ShowsOn());
}

}  // namespace
