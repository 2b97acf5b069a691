// The ad-creative capture scene played as it is recorded: a held finger plays the scripted
// timeline and hides the hint, the timeline's end shows the level-complete screen and ends the
// touches' effect, and continue plays the capture again from the start.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/modes/cpi/CPIAnimationPlayer.h"
#include "game/modes/cpi/CPICaptureScene.h"
#include "game/modes/cpi/CPIFTUE.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/UI/UIAnimator.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr const char* CONTINUE_BUTTON = "CPICanvas/LevelCompleteScreen/ContinueButton";

class CPICaptureSceneTest : public zrtest::EngineTest {
protected:
    // The scene has to be registered before it can be loaded by name. The two frames let it load
    // and its hint start before a test looks at them.
    void SetUp() override {
        EngineTest::SetUp();
        CPICaptureScene::Register();
        engine::SceneManager::LoadScene(CPICaptureScene::NAME);
        RunFrames(2);
    }

    // Looked up afresh on each call, since continue replaces the player and a stored pointer would
    // outlive it.
    static CPIAnimationPlayer* Player() { return engine::Object::FindObjectOfType<CPIAnimationPlayer>(); }
    // An empty string stands for a hint that is not found, so a comparison with an animation name
    // fails instead of crashing.
    static std::string HintState() {
        engine::GameObject* hint = engine::GameObject::Find("CPICanvas/FTUE");
        return hint ? hint->GetComponent<ZRCore::UI::UIAnimator>()->GetCurrentAnim() : "";
    }
    static bool ContinueShows() {
        const auto buttons = engine::ui::Inspector::Buttons();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const auto& button) { return button.path == CONTINUE_BUTTON; });
    }
    // The finger stays down at the screen's centre after this returns, through any frames the test
    // then runs, until Lift() releases the same finger 0.
    static void Hold() {
        engine::Input::PressFinger(0, {static_cast<float>(engine::Screen::width()) / 2.0f,
                                       static_cast<float>(engine::Screen::height()) / 2.0f});
        RunFrames(2);
    }
    static void Lift() {
        engine::Input::ReleaseFinger(0);
        RunFrames(2);
    }
};

TEST_F(CPICaptureSceneTest, AHeldFingerPlaysTheCaptureAndItsEndShowsTheLevelCompleteScreen) {
    EXPECT_EQ(HintState(), CPIFTUE::ANIM_CPI_FTUE_IN);
    EXPECT_FALSE(ContinueShows());
    EXPECT_FALSE(Player()->IsPlaying());

    Hold();
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_EQ(HintState(), CPIFTUE::ANIM_CPI_FTUE_OUT);
    Lift();
    EXPECT_EQ(HintState(), CPIFTUE::ANIM_CPI_FTUE_IN);
    RunFor(1.0f);
    // Stopped: the game's time stands still, so the timeline waits for the next touch.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    Hold();
    // The extra second leaves room for the time scale to climb back from 0, during which the
    // timeline advances more slowly than the frames that are run.
    RunFor(static_cast<float>(CPICaptureScene::TIMELINE_SECONDS) + 1.0f);
    EXPECT_TRUE(ContinueShows());
    EXPECT_EQ(engine::GameObject::Find("CPICanvas/FTUE"), nullptr);
    EXPECT_FALSE(Player()->IsEnabled());
    // The same release stopped time earlier in this test. After the timeline's end the player is
    // disabled, so a second later the time scale is still 1.
    Lift();
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

TEST_F(CPICaptureSceneTest, ContinuePlaysTheCaptureAgainFromTheStart) {
    Hold();
    RunFor(static_cast<float>(CPICaptureScene::TIMELINE_SECONDS) + 1.0f);
    // Lifted before continue is clicked, so that the Hold() further down is a new touch for the
    // new player.
    Lift();
    // The ID is kept instead of the pointer: the old player may be gone after the click, and a new
    // one could stand at the same address.
    const int finished = Player()->GetInstanceID();
    ASSERT_TRUE(engine::ui::Inspector::Click(CONTINUE_BUTTON));
    RunFrames(2);

    // A different player that is enabled, not playing and showing its hint again proves a fresh
    // start; the finished one had been disabled by the timeline's end.
    const CPIAnimationPlayer* again = Player();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), finished);
    EXPECT_TRUE(again->IsEnabled());
    EXPECT_FALSE(again->IsPlaying());
    EXPECT_FALSE(ContinueShows());
    EXPECT_EQ(HintState(), CPIFTUE::ANIM_CPI_FTUE_IN);
    Hold();
    EXPECT_TRUE(Player()->IsPlaying());
}

}  // namespace
