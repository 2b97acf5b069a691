/*
 * Checks the taser sequence between officer and suspect and the suspect's timed walk. The fixture
 * hands the suspect to the officer and slows game time, so that a wait in real time and one in
 * game time end at different frames. The tests then step fixed numbers of frames and read animator
 * states and positions.
 */
#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/modes/story/Cop.h"
#include "game/modes/story/Suspect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/game/modes/story/CharacterAnimator.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using zrtest::IsPlaying;

constexpr int FRAMES_PER_SECOND = 60;

// The officer and a walking suspect, in a scene slowed to a quarter of real time.
class CopTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* suspectObject = GameObject::Create("Suspect");
        m_suspectAnimator = zrtest::CharacterAnimator(*suspectObject, {Suspect::ANIM_WALK, Suspect::ANIM_ELECTROCUTED});
        m_suspect = suspectObject->AddComponent<Suspect>();
        m_suspect->SetAnimator(m_suspectAnimator);
        GameObject* copObject = GameObject::Create("Cop");
        m_copAnimator = zrtest::CharacterAnimator(*copObject, {Cop::ANIM_WIELD_TASER, Cop::ANIM_TICKET});
        m_cop = copObject->AddComponent<Cop>();
        m_cop->SetAnimator(m_copAnimator);
        m_cop->SetSuspect(m_suspect);
        engine::Time::SetTimeScale(0.25f);
        RunFrames(1);
    }
    void TearDown() override {
        // The time scale is static, so it is put back for the tests that follow.
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }

    engine::Animator* m_suspectAnimator = nullptr;
    Suspect* m_suspect = nullptr;
    engine::Animator* m_copAnimator = nullptr;
    Cop* m_cop = nullptr;
};

TEST_F(CopTest, TheFireButtonDrawsTheTaser) {
    GameplayEvents::SendTaserFiredEvent();
    RunFrames(1);
    EXPECT_TRUE(IsPlaying(*m_copAnimator, Cop::ANIM_WIELD_TASER));
}

TEST_F(CopTest, TheTaserStopsTheSuspectAtOnceAndTheTicketFollowsASecondOfRealTimeLater) {
    RunFrames(30);
    m_cop->TaserFired();
    const engine::Vector3 stoppedAt = m_suspect->transform()->position();
    // 55 frames are about 0.92 seconds, just short of the ticket; the ten below make 65, about
    // 1.08 seconds. In game time that is only 0.27 seconds, so a scaled wait would still be
    // running.
    RunFrames(FRAMES_PER_SECOND - 5);
    EXPECT_TRUE(IsPlaying(*m_suspectAnimator, Suspect::ANIM_ELECTROCUTED));
    EXPECT_EQ(m_suspect->transform()->position(), stoppedAt) << "the walk ends where the taser hit";
    EXPECT_FALSE(IsPlaying(*m_copAnimator, Cop::ANIM_TICKET));
    RunFrames(10);
    EXPECT_TRUE(IsPlaying(*m_copAnimator, Cop::ANIM_TICKET)) << "a second of real time, not of the slowed game";
}

using SuspectTest = CopTest;

TEST_F(SuspectTest, TheSuspectWalksItsDistanceOverItsTimeOfGameTimeAndStops) {
    EXPECT_TRUE(IsPlaying(*m_suspectAnimator, Suspect::ANIM_WALK));
    // A quarter-speed game: the half of the walk takes ten seconds of real time.
    RunFrames(10 * FRAMES_PER_SECOND);
    // 600 frames at quarter speed are 2.5 seconds of game time, half the walk. The next 1200 bring
    // it to 7.5, well past the end, so the distance must then be exact.
    EXPECT_NEAR(m_suspect->transform()->position().z, Suspect::WALK_DISTANCE / 2.0f, 0.01f);
    RunFrames(20 * FRAMES_PER_SECOND);
    EXPECT_FLOAT_EQ(m_suspect->transform()->position().z, Suspect::WALK_DISTANCE);
}

}  // namespace
