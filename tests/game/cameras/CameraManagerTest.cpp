/*
 * Checks how camera switches raise and lower virtual camera priorities, choose the brain's update
 * method and call back once the view has settled. The fixture joins a main camera with its brain
 * to a manager holding cameras by location, then shows the patrol camera. Each test switches from
 * there and steps frames by hand, because priorities change at once while blends and callbacks
 * need frames to run. The cases cover a full blend, an interrupted one, a cut, a switch to the
 * camera already shown, a location with no camera and a main camera that is switched off.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/cameras/CameraManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "tests/support/EngineTest.h"

namespace {

using Location = CameraManager::CameraLocation;
using UpdateMethod = engine::CameraBrain::UpdateMethod;

constexpr float BLEND_TIME = 0.5f;
// Bounds the waiting loops, so a callback or blend that never comes fails a check instead of
// hanging the test.
constexpr int MAX_FRAMES = 200;

// A main camera whose brain blends over half a second, and cameras for the patrol, the pursuit and
// the interrogation (none for the chase); the patrol camera is shown.
class CameraManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        m_brain = main->AddComponent<engine::CameraBrain>();
        m_brain->SetDefaultBlend({engine::CameraBlendDefinition::Style::EaseInOut, BLEND_TIME});
        m_cameras = engine::GameObject::Create("Cameras")->AddComponent<CameraManager>();
        m_cameras->SetBrain(m_brain);
        m_patrol = Camera("PatrolCamera");
        m_pursuit = Camera("PursuitCamera");
        m_interrogation = Camera("InterrogationCamera");
        // CAR_PATROL is listed twice with m_patrol first, so a lookup that took the last match
        // would return the other camera.
        m_cameras->SetCameras({{m_patrol, Location::CAR_PATROL},
                               {m_pursuit, Location::CAR_PATROL_PURSUIT},
                               {m_interrogation, Location::INTERROGATION},
                               {Camera("SecondPatrolCamera"), Location::CAR_PATROL}});
        m_cameras->ChangeCam(Location::CAR_PATROL);
        // Lets the brain take up the patrol camera, so that a test's first switch has a shown
        // camera to blend from.
        RunFrames(5);
    }
    static engine::VirtualCamera* Camera(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
    }
    // Runs frames until the callback count is reached; answers whether it was.
    static bool RunUntilCalled(const int& calls, int expected) {
        // Stops in the frame that reaches the count, so a later surplus call goes unseen here;
        // tests that must rule one out run more frames afterwards.
        for (int frame = 0; frame < MAX_FRAMES && calls < expected; ++frame) RunFrames(1);
        return calls == expected;
    }

    engine::CameraBrain* m_brain = nullptr;
    CameraManager* m_cameras = nullptr;
    engine::VirtualCamera* m_patrol = nullptr;
    engine::VirtualCamera* m_pursuit = nullptr;
    engine::VirtualCamera* m_interrogation = nullptr;
};

TEST_F(CameraManagerTest, ASwitchRaisesTheFirstCameraOfItsLocationAndLowersEveryOther) {
    ASSERT_EQ(m_brain->ActiveVirtualCamera(), m_patrol);
    m_cameras->ChangeCam(Location::CAR_PATROL_PURSUIT);
    EXPECT_EQ(m_cameras->GetCurrentCamera(), m_pursuit);
    EXPECT_EQ(m_pursuit->priority(), CameraManager::ENABLED);
    for (const engine::VirtualCamera* other : {m_patrol, m_interrogation})
        EXPECT_EQ(other->priority(), CameraManager::DISABLED);
    EXPECT_TRUE(m_patrol->enabled()) << "cameras are lowered, not disabled";
    EXPECT_EQ(m_cameras->GetCamera(Location::CAR_PATROL), m_patrol) << "the first config of a location counts";

    m_cameras->DisableAllCams();
    EXPECT_EQ(m_pursuit->priority(), CameraManager::DISABLED);
}

// The brain updates per frame for the interrogation and in the physics step elsewhere; either way
// the callback waits for the blend and runs in the first frame that is not blending.
struct BlendCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    Location location;
    UpdateMethod method;
};

class CameraBlendTest : public CameraManagerTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBlendTest, TheCallbackRunsOnceInTheFirstFrameAfterTheBlend) {
    int calls = 0;
    m_cameras->ChangeCam(GetParam().location, [&calls] { ++calls; });
    EXPECT_EQ(m_brain->updateMethod(), GetParam().method);
    // Remembers that a blend has been seen. Before the first frame the brain may not be blending
    // yet, and testing IsBlending alone would end the loop at once.
    bool blended = false;
    for (int frame = 0; frame < MAX_FRAMES && !(blended && !m_brain->IsBlending()); ++frame) {
        // Checked before each frame, so the frame that ends the blend leaves the loop without this
        // check and may already have called back.
        ASSERT_EQ(calls, 0) << "called back before the blend ended";
        RunFrames(1);
        blended = blended || m_brain->IsBlending();
    }
    // Tells a finished blend from a loop that ran out of frames.
    ASSERT_TRUE(blended && !m_brain->IsBlending());
    // A brain in the physics step ends its blend before this frame's check, one per frame after it.
    if (GetParam().method == UpdateMethod::SmartUpdate) RunFrames(1);
    EXPECT_EQ(calls, 1);
    // More frames would expose a callback that was kept and run again.
    RunFrames(30);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ByLocation, CameraBlendTest,
    ::testing::Values(BlendCase{"Pursuit", Location::CAR_PATROL_PURSUIT, UpdateMethod::FixedUpdate},
                      BlendCase{"Interrogation", Location::INTERROGATION, UpdateMethod::SmartUpdate}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST_F(CameraManagerTest, OnlyTheLastCallbackOfTwoSwitchesRuns) {
    int first = 0;
    int second = 0;
    m_cameras->ChangeCam(Location::CAR_PATROL_PURSUIT, [&first] { ++first; });
    // Few enough frames to be still inside the half-second blend, which the next check confirms,
    // so the second switch interrupts the first.
    RunFrames(3);
    ASSERT_TRUE(m_brain->IsBlending());
    m_cameras->ChangeCam(Location::INTERROGATION, [&second] { ++second; });
    ASSERT_TRUE(RunUntilCalled(second, 1));
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), m_interrogation);
    // The first callback must be dropped, not delayed; these frames give a late one time to show.
    RunFrames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A switch that needs no blend still calls back, or the flow waiting for it would stall.
TEST_F(CameraManagerTest, ASwitchToTheCameraShownCallsBackWithinAFrame) {
    int calls = 0;
    m_cameras->ChangeCam(Location::CAR_PATROL, [&calls] { ++calls; });
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraManagerTest, ACutCallsBackOnceTheBrainShowsTheNewCamera) {
    // A cut has no blending phase to wait out, so a callback that waited only for blending to stop
    // could run before the brain had changed cameras.
    m_brain->SetDefaultBlend({engine::CameraBlendDefinition::Style::Cut, 0.0f});
    int calls = 0;
    m_cameras->ChangeCam(Location::INTERROGATION, [&calls] { ++calls; });
    ASSERT_TRUE(RunUntilCalled(calls, 1));
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), m_interrogation);
}

TEST_F(CameraManagerTest, ALocationWithoutACameraLowersEveryCameraAndStillCallsBack) {
    EXPECT_EQ(m_cameras->GetCamera(Location::CHASE), nullptr);
    int calls = 0;
    m_cameras->ChangeCam(Location::CHASE, [&calls] { ++calls; });
    // The current camera and the priorities change inside ChangeCam, so they are checked before
    // any frame runs; only the callback needs frames.
    EXPECT_EQ(m_cameras->GetCurrentCamera(), nullptr);
    EXPECT_EQ(m_patrol->priority(), CameraManager::DISABLED);
    EXPECT_TRUE(RunUntilCalled(calls, 1));
}

TEST_F(CameraManagerTest, TheMainCameraSwitchesOffAndAPendingCallbackDoesNotWaitForIt) {
    // The update method follows the flag at once, with no frame run: false gives SmartUpdate, true
    // FixedUpdate.
    m_cameras->SwitchCameraUpdate(false);
    EXPECT_EQ(m_brain->updateMethod(), UpdateMethod::SmartUpdate);
    m_cameras->SwitchCameraUpdate(true);
    EXPECT_EQ(m_brain->updateMethod(), UpdateMethod::FixedUpdate);

    m_cameras->EnableMainCamera(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    int calls = 0;
    // With the brain running, this switch from patrol to pursuit would blend for half a second, so
    // a callback after a single frame shows that the blend was not waited for.
    m_cameras->ChangeCam(Location::CAR_PATROL_PURSUIT, [&calls] { ++calls; });
    RunFrames(1);
    EXPECT_EQ(calls, 1) << "a brain that cannot run has nothing to blend";

    m_cameras->EnableMainCamera(true);
    EXPECT_NE(engine::Camera::main(), nullptr);
}

}  // namespace
