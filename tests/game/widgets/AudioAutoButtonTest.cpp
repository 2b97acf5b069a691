/*
 * Presses a finger on and beside a button and looks for the automatic click among the one-shots
 * playing on the effects source. The component under test sits on the canvas and the button is its
 * child, so a press has to be traced to the control beneath it. A tag on the control or disabled
 * effects must keep the click silent.
 */
#include <gtest/gtest.h>

#include "game/widgets/AudioAutoButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/kit/Widgets/KitAudioFixture.h"

namespace {

using engine::GameObject;

// A canvas over the whole screen with a button over its lower half, an event system, and the
// shipped sound catalogue behind the audio part.
class AudioAutoButtonTest : public zrtest::KitAudioFixture {
protected:
    void SetUp() override {
        KitAudioFixture::SetUp();
        engine::Screen::SetResolution(1000, 2000);
        GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<AudioAutoButton>();
        m_button = GameObject::Create("Button");
        m_button->transform()->SetParent(canvas->transform(), false);
        auto* rect = m_button->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin({0, 0});
        // On the 1000 by 2000 screen the button reaches up to y = 1000, so a press at y 500 hits
        // it and one at 1500 misses.
        rect->SetAnchorMax({1, 0.5f});
        m_button->AddComponent<engine::ui::Image>();
        m_button->AddComponent<engine::ui::Button>();
    }

    // Taps the button and counts the automatic clicks that sound.
    [[nodiscard]] int ClicksOfATap() {
        engine::Input::PressFinger(0, {500, 500});
        RunFrames(1);
        // The count is taken while the finger is still down, so the click has to come from the
        // press and not from the release.
        int clicks = 0;
        for (const auto& shot : SfxSource().playingOneShots())
            if (shot.clip == Sounds().AutoButton.audioClip.Get()) ++clicks;
        engine::Input::ReleaseFinger(0);
        RunFor(3.0f);  // the click has sounded out before the next tap
        return clicks;
    }

    GameObject* m_button = nullptr;
};

TEST_F(AudioAutoButtonTest, APressOnAControlClicksOnceUnlessTaggedOrSilenced) {
    // Without a clip to compare with, the zero counts below would prove nothing.
    ASSERT_TRUE(Sounds().AutoButton.audioClip.Get()) << "the shipped catalogue has the click";
    EXPECT_EQ(ClicksOfATap(), 1);

    m_button->SetTag(std::string(AudioAutoButton::DONT_TRIGGER_AUTO_SOUND_TAG));
    EXPECT_EQ(ClicksOfATap(), 0) << "tagged";

    // Taking the tag off again leaves the disabled effects as the one cause of silence.
    m_button->SetTag("Untagged");
    Audio().SetSFXEnabled(false);
    EXPECT_EQ(ClicksOfATap(), 0) << "sound effects off";
}

TEST_F(AudioAutoButtonTest, APressBesideEveryControlMakesNoClick) {
    engine::Input::PressFinger(0, {500, 1500});
    RunFrames(1);
    EXPECT_TRUE(SfxSource().playingOneShots().empty());
}

}  // namespace
