/*
 * Checks that a world shift sent as an event moves a following camera back by the same distance
 * within the call, so that the brain neither blends nor lags on the next frame. The test builds a
 * target, its camera and the brain, lets them settle for two frames, sends the shift and compares
 * positions at once and one frame later.
 */
#include <gtest/gtest.h>

#include "game/cameras/CameraTooMuchZ.h"
#include "game/events/GameplayEvents.h"
#include "game/patrol/TooMuchZ.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

constexpr float SHIFT = 750.0f;

using CameraTooMuchZTest = zrtest::EngineTest;

// A camera behind a target far down the road; the world shift moves the target back.
TEST_F(CameraTooMuchZTest, AWorldShiftMovesTheCameraWithItAtOnce) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0.0f, 0.0f, 800.0f});
    target->AddComponent<TooMuchZ>();
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
    camera->SetFollow(target->transform());
    camera->SetFollowOffset({0.0f, 2.0f, -6.0f});
    cameraObject->AddComponent<CameraTooMuchZ>();
    auto* brain = GameObject::Create("Main Camera")->AddComponent<engine::CameraBrain>();
    RunFrames(2);
    // The target's 800 and the follow offset of -6 give 794; after the shift of 750 both checks
    // expect 44.
    const float before = brain->transform()->position().z;
    ASSERT_FLOAT_EQ(before, 794.0f);

    GameplayEvents::SendTooMuchZEvent(SHIFT);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, before - SHIFT) << "moved with the shift, before any frame";
    RunFrames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->transform()->position().z, before - SHIFT);
}

}  // namespace
