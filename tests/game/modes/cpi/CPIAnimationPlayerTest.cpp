// The ad-creative capture's player: touches ramp the animators and, once the timelines run, the
// game's time scale; each ramp starts from its fixed value; the level-complete event ends the
// touches' effect.

#include <memory>

#include <gtest/gtest.h>

#include "game/modes/cpi/CPIAnimationPlayer.h"
#include "game/modes/cpi/CPICompletedEvent.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/VideoPlayer.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::timeline::PlayableDirector;
using engine::timeline::PlayState;
using ZRGameplay::TouchArea;

// Frames of the test engine's 60 a second.
constexpr float EASE_SECONDS = 1.0f;
constexpr int HALF_EASE_FRAMES = 30;
constexpr int FULL_EASE_FRAMES = 61;

class CPIAnimationPlayerTest : public zrtest::EngineTest {
protected:
    // A scripted object with an animator and a video below it and, when asked, a timeline.
    void Build(bool withTimeline) {
        engine::GameObject* scripted = engine::GameObject::Create("Scripted");
        engine::GameObject* child = engine::GameObject::Create("Actor");
        child->transform()->SetParent(scripted->transform(), false);
        m_animator = child->AddComponent<engine::Animator>();
        m_video = child->AddComponent<engine::VideoPlayer>();
        m_video->SetPlayOnAwake(false);
        if (withTimeline) {
            m_director = scripted->AddComponent<PlayableDirector>();
            m_director->SetPlayOnAwake(false);
            auto timeline = std::make_shared<engine::timeline::TimelineAsset>();
            timeline->name = "Capture";
            timeline->duration = 30.0;
            m_director->SetPlayableAsset(timeline);
        }
        engine::GameObject* playerObject = engine::GameObject::Create("CPIAnimationPlayer");
        playerObject->SetActive(false);
        m_player = playerObject->AddComponent<CPIAnimationPlayer>();
        m_player->SetGameObjects({scripted});
        m_player->SetPlayStopTime(EASE_SECONDS);
        playerObject->SetActive(true);
    }

    static void Press() { TouchArea::Input().Invoke(TouchArea::PressType::DOWN); }
    static void Release() { TouchArea::Input().Invoke(TouchArea::PressType::UP); }

    CPIAnimationPlayer* m_player = nullptr;
    engine::Animator* m_animator = nullptr;
    engine::VideoPlayer* m_video = nullptr;
    PlayableDirector* m_director = nullptr;
};

TEST_F(CPIAnimationPlayerTest, StartsStoppedAtFullTimeScale) {
    engine::Time::SetTimeScale(0.25f);
    Build(true);
    EXPECT_FLOAT_EQ(m_animator->speed(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_EQ(m_director->state(), PlayState::Paused);
}

TEST_F(CPIAnimationPlayerTest, EachRampStartsFromItsFixedValueBesideTheOneStillRunning) {
    Build(false);
    Press();
    EXPECT_FLOAT_EQ(m_animator->speed(), 0.0f);
    RunFrames(HALF_EASE_FRAMES);
    EXPECT_NEAR(m_animator->speed(), 0.5f, 0.05f);
    EXPECT_TRUE(m_video->isPlaying());

    // Released half-way: the stop ramp starts at 1, not at the speed reached.
    Release();
    EXPECT_FLOAT_EQ(m_animator->speed(), 1.0f);
    EXPECT_TRUE(m_video->isPaused());
    // Both ramps write every frame until the play ramp ends; then the stop ramp alone brings the
    // speed to 0 a second after the release.
    RunFrames(FULL_EASE_FRAMES);
    EXPECT_FLOAT_EQ(m_animator->speed(), 0.0f);

    Press();
    EXPECT_FLOAT_EQ(m_animator->speed(), 0.0f);
    RunFrames(FULL_EASE_FRAMES);
    EXPECT_FLOAT_EQ(m_animator->speed(), 1.0f);
}

TEST_F(CPIAnimationPlayerTest, TheFirstTouchStartsTheTimelinesAndLaterOnesRampTheTimeScale) {
    Build(true);
    Press();
    EXPECT_EQ(m_director->state(), PlayState::Playing);
    RunFrames(FULL_EASE_FRAMES);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    Release();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    RunFrames(HALF_EASE_FRAMES);
    // The ramp counts unscaled time, so it runs on while the game's time slows.
    EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.05f);
    RunFrames(FULL_EASE_FRAMES);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    const double heldAt = m_director->time();
    RunFrames(HALF_EASE_FRAMES);
    EXPECT_DOUBLE_EQ(m_director->time(), heldAt);

    Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(m_director->state(), PlayState::Playing);
    RunFrames(FULL_EASE_FRAMES);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_GT(m_director->time(), heldAt);
}

TEST_F(CPIAnimationPlayerTest, WithoutATimelineTheTimeScaleIsLeftAlone) {
    Build(false);
    Press();
    RunFrames(FULL_EASE_FRAMES);
    Release();
    RunFrames(FULL_EASE_FRAMES);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CPIAnimationPlayerTest, TouchesAfterTheLevelCompleteEventChangeNothing) {
    Build(true);
    Press();
    RunFrames(FULL_EASE_FRAMES);
    CPICompletedEvent::SendLevelCompleteEvent();
    EXPECT_FALSE(m_player->IsEnabled());

    Release();
    RunFrames(FULL_EASE_FRAMES);
    EXPECT_FLOAT_EQ(m_animator->speed(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(m_video->isPlaying());
}

TEST_F(CPIAnimationPlayerTest, ADestroyedPlayerNoLongerListens) {
    Build(false);
    engine::Object::Destroy(m_player->gameObject());
    RunFrames(1);
    EXPECT_FALSE(TouchArea::Input().HasSubscribers());
    EXPECT_FALSE(CPICompletedEvent::CPILevelComplete().HasSubscribers());
}

}  // namespace
