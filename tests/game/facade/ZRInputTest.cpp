/*
 * Checks that the static mouse button queries answer from the input controller published in the
 * core umbrella, and answer false when there is none. Fingers are pressed and released on the
 * simulated engine input, and a frame has to run before the controller's slots reflect the change.
 */
#include <gtest/gtest.h>

#include "game/facade/ZRInput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "sdk/core/Input/ZRInputController.h"
#include "sdk/core/Interface/CoreInputInterface.h"
#include "sdk/core/Umbrella.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRCore::Umbrella;

class ZRInputTest : public zrtest::EngineTest {};

TEST_F(ZRInputTest, AnswersFalseWithoutAnInputController) {
    engine::Input::PressFinger(0, engine::Vector2{10.0f, 20.0f});
    RunFrames(1);
    // The first round runs before this test publishes a core part, the second with one published
    // whose controller is null. The publication stands at the end of the body for that reason.
    for (int publications = 0; publications < 2; ++publications) {
        EXPECT_FALSE(ZRInput::GetMouseButtonDown(0));
        EXPECT_FALSE(ZRInput::GetMouseButton(0));
        EXPECT_FALSE(ZRInput::GetMouseButtonUp(0));
        Umbrella::InitialiseCoreUmbrella(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    }
}

TEST_F(ZRInputTest, AnswersThePressHoldAndReleaseOfTheControllersSlot) {
    auto* inputInterface = engine::GameObject::Create("Boot")->AddComponent<ZRCore::Interface::CoreInputInterface>();
    // Two slots are allowed, so asking for button 1 below concerns a valid slot that is simply not
    // in use.
    inputInterface->SetMaxFingerCount(2);
    auto* controller =
        engine::GameObject::Create("ZRInputController")->AddComponent<ZRCore::Input::ZRInputController>();
    controller->Initialise(*inputInterface);
    Umbrella::InitialiseCoreUmbrella(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, controller, nullptr,
                                     nullptr, nullptr);

    engine::Input::PressFinger(5, engine::Vector2{10.0f, 20.0f});
    RunFrames(1);
    EXPECT_TRUE(ZRInput::GetMouseButtonDown(0)) << "the first touch takes slot 0, whatever its finger id";
    EXPECT_TRUE(ZRInput::GetMouseButton(0));
    EXPECT_FALSE(ZRInput::GetMouseButton(1));

    engine::Input::ReleaseFinger(5);
    RunFrames(1);
    // Release is seen in the frame after the finger lifts, when the button no longer counts as
    // held.
    EXPECT_TRUE(ZRInput::GetMouseButtonUp(0));
    EXPECT_FALSE(ZRInput::GetMouseButton(0));
}

}  // namespace
