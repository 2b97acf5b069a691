#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/PlayerChaseCar.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/patrol/TrafficFixture.h"
#include "tests/support/OneFingerInput.h"

namespace {

using zrtest::TrafficFixture;

constexpr int FINGER = 0;

class PlayerChaseCarTest : public TrafficFixture {
protected:
    ZRCore::Input::ZRInputController* MakeInputController() override { return zrtest::MakeOneFingerInputController(); }
    void SetUp() override {
        TrafficFixture::SetUp();
        m_player = MakeCar<PlayerCar>(1, 0.0f, nullptr, 0.0f);
        m_wheel = engine::GameObject::Create("SteeringWheel")->transform();
        m_wheel->SetParent(m_player->transform(), false);
        m_player->SetSteeringWheels({m_wheel});
        m_chase = m_player->gameObject()->AddComponent<PlayerChaseCar>();
        RunFrames(1);  // the chase driving switches itself off before its first frame
        m_caught = GameplayEvents::SuspectCaught().Subscribe([this] { ++m_caughtEvents; });
    }

    // A suspect lead ahead of the patrol car in the lane, standing still, and the chase started.
    Car* StartChase(float lead, int lane) {
        Car* suspect = MakeCar(lane, Z() + lead, Driver(), 0.0f);
        HandOverManager::Instance()->StoreCar(suspect);
        GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
        return suspect;
    }
    // Touches at from and drags to, in shares of the screen width; answers the steering held when
    // the touch was taken. The pointer flags change in the frame's update, after its physics steps,
    // so a press and a release show from the second step on.
    float Drag(float from, float to) {
        const float width = static_cast<float>(engine::Screen::width());
        const float y = static_cast<float>(engine::Screen::height()) / 2.0f;
        engine::Input::PressFinger(FINGER, {from * width, y});
        RunSteps(2);
        const float atTouch = m_chase->RotationAmount();
        engine::Input::MoveFinger(FINGER, {to * width, y});
        RunSteps(1);
        return atTouch;
    }
    void Release() {
        engine::Input::ReleaseFinger(FINGER);
        RunSteps(2);
    }

    [[nodiscard]] float Z() const { return m_player->body()->position().z; }

    PlayerCar* m_player = nullptr;
    engine::Transform* m_wheel = nullptr;
    PlayerChaseCar* m_chase = nullptr;
    int m_caughtEvents = 0;
    ZRCore::Subscription m_caught;
};

TEST_F(PlayerChaseCarTest, TheChaseSwitchesThePatrolCarOffAndItselfOn) {
    EXPECT_FALSE(m_chase->enabled());
    StartChase(50.0f, 1);
    EXPECT_TRUE(m_chase->enabled());
    EXPECT_FALSE(m_player->enabled());
    GameplayEvents::SendMinigameStarted(MinigameType::PATROL);
    EXPECT_FALSE(m_chase->enabled());
    EXPECT_TRUE(m_player->enabled());
}

TEST_F(PlayerChaseCarTest, ADragOfATenthOfTheScreenGivesADegreeOfHeadingAndMinusFiveOfWheel) {
    StartChase(50.0f, 1);
    Drag(0.5f, 0.6f);
    EXPECT_NEAR(m_chase->RotationAmount(), 0.1f, 1e-4f);
    EXPECT_NEAR(m_player->transform()->eulerAngles().y, 1.0f, 1e-3f);
    const float wheel = m_wheel->localEulerAngles().z;
    EXPECT_NEAR(wheel > 180.0f ? wheel - 360.0f : wheel, -5.0f, 1e-3f);
}

TEST_F(PlayerChaseCarTest, OneDragTurnsAtMostAFullLockAndShortSwipesAddUp) {
    StartChase(50.0f, 1);
    Drag(0.0f, 1.0f);
    EXPECT_NEAR(m_chase->RotationAmount(), 1.0f, 1e-4f) << "a full screen width is a full lock";
    Release();
    const float held = Drag(0.5f, 0.4f);
    // Untouched, it straightens at wheelResetSpeed, 0.04 a step, for the few steps until the touch.
    EXPECT_LT(held, 1.0f);
    EXPECT_GT(held, 0.8f);
    EXPECT_NEAR(m_chase->RotationAmount(), held - 0.1f, 1e-4f) << "a new touch starts from the steering held";
}

TEST_F(PlayerChaseCarTest, GettingWithinFiveBehindTheSuspectRaisesCaughtOnceWithoutContact) {
    StartChase(PlayerChaseCar::OVERTAKE_OFFSET - 0.5f, 2);  // in the next lane: the boxes never touch
    RunSteps(5);
    EXPECT_EQ(m_caughtEvents, 1);
    EXPECT_TRUE(m_chase->SuspectCaught());
    EXPECT_FALSE(m_chase->IsBraking()) << "only passing or touching the suspect catches it";
}

TEST_F(PlayerChaseCarTest, FiveAndMoreBehindTheSuspectRaisesNothing) {
    StartChase(PlayerChaseCar::OVERTAKE_OFFSET + 0.5f, 2);
    RunSteps(5);
    EXPECT_EQ(m_caughtEvents, 0);
}

TEST_F(PlayerChaseCarTest, ASecondChaseStartsCleanAnswersTheSteeringAndCanBeCaughtAgain) {
    StartChase(-1.0f, 2);  // already passed: the suspect is caught at the first step
    RunSteps(2);
    ASSERT_TRUE(m_chase->IsBraking());
    ASSERT_TRUE(m_chase->HardTurn());
    ASSERT_EQ(m_caughtEvents, 1);
    GameplayEvents::SendMinigameStarted(MinigameType::PATROL);

    StartChase(50.0f, 1);
    EXPECT_FALSE(m_chase->IsBraking());
    EXPECT_FALSE(m_chase->HardTurn());
    EXPECT_FALSE(m_chase->SuspectCaught());
    const float atTouch = Drag(0.5f, 0.6f);
    EXPECT_NEAR(m_chase->RotationAmount(), atTouch + 0.1f, 1e-4f);
    Release();

    m_player->body()->SetPosition(HandOverManager::Instance()->StoredCar()->transform()->position() -
                                  engine::Vector3(3.5f, 0.0f, 1.0f));
    RunSteps(1);
    EXPECT_EQ(m_caughtEvents, 2);
}

}  // namespace
