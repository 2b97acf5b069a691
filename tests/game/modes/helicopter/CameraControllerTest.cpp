// The helicopter's camera rig: the crosshair fills with time in sight, in total, and keeps its fill
// when sight is lost; the light haptic of a contact; the automatic turn onto a car far off the
// camera's forward; and no aiming once the road block is called.

#include <vector>

#include <gtest/gtest.h>

#include "game/config/Tags.h"
#include "game/events/GameplayEvents.h"
#include "game/modes/helicopter/CameraController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/BoxCollider.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Haptics/HapticsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {

using engine::Vector3;

// Far enough to one side that the camera's forward misses the car by more than the rig's limit.
const Vector3 OUT_OF_SIGHT{40.0f, 0.0f, 0.0f};

// Puts a tagged car with a collider in front of a rig that follows it, and records what the rig
// raises: each crosshair fill, the number of road block events and, through the SDK log, the
// haptics. The car begins in sight, so tests take it away by deactivating or moving it.
class CameraControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Umbrella::InitialiseHapticsUmbrella(
            engine::GameObject::Create("Haptics")->AddComponent<ZRHaptics::Haptics::HapticsManager>());
        m_car = engine::GameObject::Create("Car");
        m_car->SetTag(std::string(Tags::PLAYER));
        m_car->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.5f, 4.5f});
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        engine::GameObject* arm = engine::GameObject::Create("RigCamera");
        arm->transform()->SetParent(rig->transform(), false);
        m_camera = arm->AddComponent<engine::VirtualCamera>();
        m_rig = rig->AddComponent<CameraController>();
        m_rig->SetCamera(m_camera);
        m_rig->SetArm({.length = 10.0f, .pivot = Vector3(0.0f), .rotation = Vector3(45.0f, 0.0f, 0.0f)});
        m_rig->SetFollowTarget(m_car->transform());
        m_rig->SetZoomCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        // Subscribed before the first frame runs, so the fill of that frame is recorded too.
        m_subscriptions.push_back(
            GameplayEvents::UpdateCrossHair().Subscribe([this](float fill) { m_fills.push_back(fill); }));
        m_subscriptions.push_back(GameplayEvents::RoadBlockReady().Subscribe([this] { ++m_roadBlockReady; }));
        // This frame already counts as time in sight and as the start of a contact: the tests
        // begin with 1/60 of a second on the clock and one haptic fired.
        RunFrames(1);
    }

    // Counts lines of the SDK log by their text, so a change to that message's wording would make
    // this 0.
    [[nodiscard]] int LightHaptics() const { return m_sdkLog.Count("Trigger() type: LIGHT"); }
    // The last fill raised, not the rig's present state: it stays the same while no event arrives.
    [[nodiscard]] float Fill() const { return m_fills.empty() ? 0.0f : m_fills.back(); }

    engine::GameObject* m_car = nullptr;
    engine::VirtualCamera* m_camera = nullptr;
    CameraController* m_rig = nullptr;
    std::vector<float> m_fills;
    int m_roadBlockReady = 0;
    // Declared after the list and the counter its handlers write to, so it is destroyed before
    // them.
    std::vector<ZRCore::Subscription> m_subscriptions;
    zrtest::SdkLogCapture m_sdkLog;
};

TEST_F(CameraControllerTest, FiveSecondsInSightInTotalFillTheCrosshairAndLosingSightKeepsTheFill) {
    RunFor(2.0f);
    const float afterTwoSeconds = Fill();
    // Two seconds and the set-up's frame out of five give 2.017 / 5, about 0.403.
    EXPECT_NEAR(afterTwoSeconds, 0.4f, 0.02f);

    m_car->SetActive(false);
    RunFor(1.0f);
    EXPECT_EQ(Fill(), afterTwoSeconds) << "out of sight the fill neither grows nor falls";
    EXPECT_NEAR(m_rig->LookAtTime(), afterTwoSeconds * 5.0f, 1e-4f);
    m_car->SetActive(true);

    // Sight now totals about 4.92 seconds, a fill of 0.98. The next 0.2 seconds bring it to 5.12,
    // past the five that fill it, with several full frames to spare; hence at least one event
    // there, and an exact count only for the three frames after.
    RunFor(2.9f);
    EXPECT_LT(Fill(), 1.0f);
    EXPECT_EQ(m_roadBlockReady, 0);
    RunFor(0.2f);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_GE(m_roadBlockReady, 1);
    const int ready = m_roadBlockReady;
    RunFrames(3);
    EXPECT_EQ(m_roadBlockReady, ready + 3) << "raised again every frame while full and in sight";
}

TEST_F(CameraControllerTest, AContactHapticFiresOnItsFirstFrameThenEveryHalfSecond) {
    EXPECT_EQ(LightHaptics(), 1) << "the first frame of the contact";
    // Together with the set-up's frame this is 0.47 seconds of contact, just short of the half
    // second; the next step takes it to 0.57.
    RunFor(0.45f);
    EXPECT_EQ(LightHaptics(), 1);
    RunFor(0.1f);
    EXPECT_EQ(LightHaptics(), 2);

    // Two frames without the car end the contact. The last haptic is then only about a tenth of a
    // second old, so the third one shows that the half-second wait does not carry over to a new
    // contact.
    m_car->SetActive(false);
    RunFrames(2);
    m_car->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(LightHaptics(), 3) << "a new contact fires at once";
}

TEST_F(CameraControllerTest, ACarFarOffTheForwardIsTrackedByItselfAtADegreeASecondAndDraggingWaits) {
    engine::Transform* camera = m_camera->transform();
    engine::Transform* rig = m_rig->transform();
    const engine::Quaternion start = camera->rotation();
    engine::Input::PressFinger(0, {100.0f, 100.0f});
    // Sixty frames make one second. The car is placed anew from the rig's position each time,
    // because the rig follows it and would otherwise close the gap.
    for (int frame = 0; frame < 60; ++frame) {
        // The car keeps well ahead of the rig's follow, off to one side.
        m_car->transform()->SetPosition(rig->position() + OUT_OF_SIGHT);
        // The finger jumps 300 pixels both ways on every frame, so any drag that got through would
        // push the turn off the one degree expected below.
        engine::Input::MoveFinger(0,
                                  frame % 2 == 0 ? engine::Vector2{400.0f, 400.0f} : engine::Vector2{100.0f, 100.0f});
        RunFrames(1);
    }
    engine::Input::ReleaseFinger(0);
    EXPECT_NEAR(engine::QuaternionMath::Angle(start, camera->rotation()), 1.0f, 0.05f)
        << "one degree in a second, whatever the finger does";
    EXPECT_EQ(m_roadBlockReady, 0);
}

TEST_F(CameraControllerTest, TheRoadBlockStopsTheAimAndTheCrosshairUntilAChaseStartsAgain) {
    RunFor(1.0f);
    GameplayEvents::SendPoliceChaseEndedEvent();
    // Counted after the event, so that updates raised before it do not matter. The five seconds
    // that follow would be enough to fill the crosshair if the aim still ran.
    const std::size_t updates = m_fills.size();
    RunFor(5.0f);
    EXPECT_EQ(m_fills.size(), updates);
    EXPECT_TRUE(m_rig->Finished());

    GameplayEvents::SendStartPoliceChaseEvent();
    RunFrames(1);
    EXPECT_FALSE(m_rig->Finished());
    // One frame out of five seconds is about 0.0033. Had the second before the road block been
    // kept, the fill would be about 0.207.
    EXPECT_NEAR(Fill(), 1.0f / 60.0f / 5.0f, 1e-4f) << "the look-at time starts again from 0";
}

}  // namespace
