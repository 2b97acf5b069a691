/*
 * Checks the taser's aim limits on a lone camera, then its shots in a played story level. The aim
 * cases feed joystick offsets straight into the camera controller and read the summed angles back.
 * The shot tests start where SetUp leaves them: first stage passed, taser chosen on the last one
 * and the taser enabled. They fire by sending the fired event and read the outcome from the hit
 * event, the completion count and the current level.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/modes/story/PickupDriver.h"
#include "game/modes/story/TaserCameraController.h"
#include "game/modes/story/TaserCop.h"
#include "game/screens/story/ChoicePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "tests/game/modes/story/StoryLevelFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using State = Stage::StagePassStates;
using zrtest::StoryLevelFixture;

// The aim: a joystick offset is (yaw, pitch) in degrees.
struct AimCase {
    const char* name;
    bool activated;
    // Applied in order, each one adding to the angles reached so far.
    std::vector<engine::Vector2> offsets;
    float pitch;
    float yaw;
};

class TaserAimTest : public zrtest::EngineTest, public testing::WithParamInterface<AimCase> {};

TEST_P(TaserAimTest, AStepThatWouldReachTheLimitIsDroppedWholeForItsAxisAlone) {
    const AimCase& aim = GetParam();
    auto* camera = engine::GameObject::Create("AimCamera")->AddComponent<TaserCameraController>();
    // Sent after the camera exists, so that its controller can receive it. Without the event an
    // offset of (5, 5) leaves both angles at 0.
    if (aim.activated) GameplayEvents::SendTaserActivatedEvent();
    for (const engine::Vector2& offset : aim.offsets) camera->ControlChanged(offset);

    EXPECT_FLOAT_EQ(camera->totalXRot(), aim.pitch);
    EXPECT_FLOAT_EQ(camera->totalYRot(), aim.yaw);
    // The view pitches up for a positive offset and yaws about the world's up axis.
    const engine::Vector3 euler = camera->transform()->eulerAngles();
    // DeltaAngle from 0 folds the angle into the half turns either side, so a view pitched up by
    // 25 compares as -25 even when it reads as 335.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, euler.x), -aim.pitch, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, euler.y), aim.yaw, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TaserAimTest,
    testing::Values(AimCase{"BeforeActivation", false, {{5.0f, 5.0f}}, 0.0f, 0.0f},
                    AimCase{"PitchPastTheLimitYawStill", true, {{0.0f, 29.5f}, {4.0f, 0.7f}}, 29.5f, 4.0f},
                    AimCase{"OntoTheLimit", true, {{-10.0f, -20.0f}, {-20.0f, -10.0f}}, -20.0f, -10.0f},
                    AimCase{"WithinTheCone", true, {{10.0f, 10.0f}, {-25.0f, 15.0f}}, 25.0f, -15.0f}),
    [](const testing::TestParamInfo<AimCase>& info) { return std::string(info.param.name); });

// A two-stage level whose last stage offers the taser, played to the taser's activation.
class TaserFireTest : public StoryLevelFixture {
protected:
    void SetUp() override {
        StoryLevelFixture::SetUp();
        StartStory({DecisionJson(0), DecisionJson(1, R"("taserEnabled": true)")}, true);
        m_game->StartGame();
        ASSERT_TRUE(RunUntilButtons());
        Choose(State::NEXT_STAGE);
        ASSERT_TRUE(RunUntilButtons());
        engine::Object::FindObjectOfType<ChoicePanel>()->Button_TaserActivated();
        // Gives the activation time to finish; a shot sent before the taser is enabled would test
        // something else.
        RunFor(2.0f);
        m_target = engine::Object::FindObjectOfType<PickupDriver>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_target
        // without checking it again.
        ASSERT_NE(m_target, nullptr);
        ASSERT_TRUE(engine::Object::FindObjectOfType<TaserCop>()->taserEnabled());
    }

    // Belongs to the scene; the fixture just points at it.
    PickupDriver* m_target = nullptr;
};

TEST_F(TaserFireTest, TheTaserRewardVideoActivatesTheTaserAndHidesTheStageTimelines) {
    EXPECT_EQ(m_ads->rewardLocations, std::vector<std::string>{"reward_police_story_taser"});
    EXPECT_TRUE(ShownButtons().empty());
    const Stage& taserStage = m_timelines->stages().back();
    EXPECT_FALSE(taserStage.idleTimeline()->gameObject()->activeSelf());
    EXPECT_FALSE(taserStage.taserTimeline()->gameObject()->activeSelf());
    EXPECT_TRUE(taserStage.taserEndTimeline()->gameObject()->activeSelf());
}

struct WaitCase {
    const char* name;
    float taserWait;
    bool taserEndTimeline;  // of 2 s
    // The larger of taserWait and the timeline's 2 s, or taserWait alone when the timeline is
    // removed.
    float completesAfter;
};

class TaserWaitTest : public TaserFireTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(TaserWaitTest, AHitCompletesTheLevelOnceTheLongerOfTheTimelineAndTheWaitHasPassed) {
    const WaitCase& wait = GetParam();
    m_target->SetTaserWait(wait.taserWait);
    // Removed at once and before the shot, so that the hit already finds no end timeline to wait
    // for.
    if (!wait.taserEndTimeline)
        engine::Object::DestroyImmediate(m_timelines->stages().back().taserEndTimeline()->gameObject());
    int hits = 0;
    const auto hit = GameplayEvents::TaserHitTargetEvent().Subscribe([&] { ++hits; });

    GameplayEvents::SendTaserFiredEvent();
    // No frame has run since the shot, so the hit must be reported during the send itself.
    EXPECT_EQ(hits, 1);
    // Brackets the moment by 0.1 s: for 3.0 there is no completion at 2.9 and one at 3.1. With 0
    // no time is run, so the level must already be complete.
    if (wait.completesAfter > 0.0f) {
        RunFor(wait.completesAfter - 0.1f);
        EXPECT_EQ(StoryLevelsComplete(), 0);
        RunFor(0.2f);
    }
    EXPECT_EQ(StoryLevelsComplete(), 1);
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, TaserWaitTest,
                         testing::Values(WaitCase{"WaitLongerThanTimeline", 3.0f, true, 3.0f},
                                         WaitCase{"TimelineLongerThanWait", 1.0f, true, 2.0f},
                                         WaitCase{"NeitherAtOnce", 0.0f, false, 0.0f}),
                         [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(TaserFireTest, ASecondHitDuringTheWaitCompletesTheLevelNoSecondTime) {
    GameplayEvents::SendTaserFiredEvent();
    RunFor(0.5f);
    // Falls inside the 2 s end timeline of the first hit, before the level has completed.
    GameplayEvents::SendTaserFiredEvent();
    RunFor(4.0f);

    EXPECT_EQ(StoryLevelsComplete(), 1);
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
}

TEST_F(TaserFireTest, AShotAwayFromTheSuspectMissesAndMayBeFiredAgain) {
    int hits = 0;
    const auto hit = GameplayEvents::TaserHitTargetEvent().Subscribe([&] { ++hits; });
    auto* camera = engine::Object::FindObjectOfType<TaserCameraController>();
    // One step of 25 stays under the limit of 30; a step of 30 or more would be dropped and leave
    // the aim on the suspect.
    camera->ControlChanged({25.0f, 0.0f});
    GameplayEvents::SendTaserFiredEvent();
    RunFor(3.0f);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(StoryLevelsComplete(), 0);

    // Takes back the earlier yaw, 25 - 25 = 0, so the second shot goes where an unmoved aim would
    // send it.
    camera->ControlChanged({-25.0f, 0.0f});
    GameplayEvents::SendTaserFiredEvent();
    EXPECT_EQ(hits, 1);
}

}  // namespace
