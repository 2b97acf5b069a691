/*
 * Checks the parts that ride on the patrol car and its cameras: the sideways look target, the
 * choice of walk-in camera state, the wheel, the roof, the shake and the chase camera's anchors.
 * The look offset and the walk-in state are static functions, so tables of plain values cover
 * them. The others add a component to a new object and drive it through gameplay events or its own
 * update. Where no frame runs between an event and its check, the component must react inside the
 * event; where an effect is delayed, the test looks both before and after it.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraNoise.h"
#include "game/events/GameplayEvents.h"
#include "game/modes/interrogation/PoliceCameraController.h"
#include "game/patrol/Player.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/PlayerWheel.h"
#include "game/patrol/Roof.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"

namespace {

using zrtest::EngineTest;
using CameraLocation = CameraManager::CameraLocation;

struct LookCase {
    // Degrees on a 0 to 360 circle, so 355 lies 5 below a starting yaw of 0 and 300 lies 60 below
    // it.
    float scannerYaw;
    float lerp;
    float expectedX;  // starting yaw 0, dead zone 10, multiplier 1
};

class LookOffsetTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookOffsetTest, TheScannerYawOutsideTheDeadZoneSlidesTheLookTarget) {
    const LookCase& c = GetParam();
    EXPECT_NEAR(Player::LookOffset(c.scannerYaw, 0.0f, 10.0f, c.lerp, 1.0f), c.expectedX, 1e-4f) << c.scannerYaw;
}

// 5 and 355 lie within the dead zone and give 0. 30 less the dead zone of 10 gives 20, and a lerp
// of 0.5 halves that to 10. 300 counts as -60 and gives -50. A lerp of 2 still gives 20, so the
// lerp is capped at 1.
INSTANTIATE_TEST_SUITE_P(Yaws, LookOffsetTest,
                         ::testing::Values(LookCase{5.0f, 1.0f, 0.0f}, LookCase{355.0f, 1.0f, 0.0f},
                                           LookCase{30.0f, 1.0f, 20.0f}, LookCase{30.0f, 0.5f, 10.0f},
                                           LookCase{300.0f, 1.0f, -50.0f}, LookCase{30.0f, 2.0f, 20.0f}),
                         [](const auto& info) {
                             // A test name cannot hold a decimal point, so the lerp is written in
                             // tenths. It has to be in the name because yaw 30 comes three times,
                             // with 10, 5 and 20 tenths.
                             return "Yaw" + std::to_string(static_cast<int>(info.param.scannerYaw)) + "LerpTenths" +
                                    std::to_string(static_cast<int>(info.param.lerp * 10.0f));
                         });

TEST(PoliceCameraControllerTest, EachBodyTypeWalksToItsCarAndAnyOtherToTheTruck) {
    using Types = Car::CarTypes;
    // Plain integers let the table hold 7 and -1 beside the named types; both are expected to fall
    // back to the truck's state.
    const std::pair<int, std::string_view> cases[] = {
        {static_cast<int>(Types::TRUCK), "CameraPos-ToCar"},         {static_cast<int>(Types::SEDAN), "CameraPos-ToCarSedan"},
        {static_cast<int>(Types::SUV), "CameraPos-ToCarSUV"},        {static_cast<int>(Types::POLICE), "CameraPos-ToCarPolice"},
        {static_cast<int>(Types::CARTWO), "CameraPos-ToCarVariant2"}, {static_cast<int>(Types::CARTHREE), "CameraPos-ToCarVariant3"},
        {static_cast<int>(Types::CARELEVEN), "CameraPos-ToCarVariant11"}, {7, "CameraPos-ToCar"},
        {-1, "CameraPos-ToCar"}};
    for (const auto& [type, state] : cases)
        EXPECT_EQ(PoliceCameraController::WalkInState(static_cast<Types>(type)), state) << type;
}

class PlayerRigTest : public EngineTest {};

TEST_F(PlayerRigTest, AWheelTurnedRoundSpinsTheOtherWay) {
    for (const float mountYaw : {0.0f, 180.0f}) {
        engine::GameObject* wheel = engine::GameObject::Create("Wheel");
        wheel->transform()->SetLocalEulerAngles({0.0f, mountYaw, 0.0f});
        wheel->AddComponent<PlayerWheel>();
        GameplayEvents::SendRotatePlayerWheelEvent(10.0f);
        // A wheel mounted at 180 has its own x axis pointing the other way, so the same roll of 10
        // needs -10 about that axis.
        const float expectedX = mountYaw == 0.0f ? 10.0f : -10.0f;
        const engine::Quaternion expected = engine::QuaternionMath::Euler(expectedX, mountYaw, 0.0f);
        // Compares the rotations by the angle between them, because different Euler triples can
        // describe one rotation.
        EXPECT_NEAR(engine::QuaternionMath::Angle(wheel->transform()->localRotation(), expected), 0.0f, 1e-2f)
            << mountYaw;
        // Removed at once, so the first wheel is gone before the second round sends its event.
        engine::Object::DestroyImmediate(wheel);
    }
}

TEST_F(PlayerRigTest, TheRoofHidesInTheFirstPersonView) {
    engine::GameObject* roof = engine::GameObject::Create("Roof");
    roof->AddComponent<Roof>();
    GameplayEvents::SendInFirstPersonView(true);
    EXPECT_FALSE(roof->activeSelf());
    // The roof's object is inactive by now, so its subscription has to outlast being switched off,
    // or the roof could not come back.
    GameplayEvents::SendInFirstPersonView(false);
    EXPECT_TRUE(roof->activeSelf());
}

TEST_F(PlayerRigTest, AShakeWithTimeLeftStillAppliesInItsLastFrameAndSilencesTheNext) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::VirtualCamera>();
    // The gains 2 and 3 must be on the camera before CameraNoise is built: it silences them and
    // brings these same values back during a shake.
    camera->AddNoise({2.0f, 3.0f});
    CameraNoise noise(*camera);
    EXPECT_EQ(camera->noise()->amplitudeGain, 0.0f) << "silent until a shake";
    noise.AddNoise(0.05f);
    // The frame of 0.1 is longer than the 0.05 left, but time was left when it began, so the gains
    // apply; the next update finds none and clears them.
    noise.Update(0.1f);
    EXPECT_EQ(camera->noise()->amplitudeGain, 2.0f);
    EXPECT_EQ(camera->noise()->frequencyGain, 3.0f);
    noise.Update(0.1f);
    EXPECT_EQ(camera->noise()->amplitudeGain, 0.0f);
    EXPECT_EQ(camera->noise()->frequencyGain, 0.0f);
}

TEST_F(PlayerRigTest, EquippingACosmeticItemRepointsTheChaseCameraOneFrameLater) {
    auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<CameraManager>();
    auto* chase = engine::GameObject::Create("ChaseCamera")->AddComponent<engine::VirtualCamera>();
    cameras->SetCameras({{chase, CameraLocation::CHASE}});
    engine::GameObject* carObject = engine::GameObject::Create("PlayerCar");
    auto* car = carObject->AddComponent<PlayerCar>();
    engine::GameObject* sedan = engine::GameObject::Create("SedanAnchor");
    engine::GameObject* suv = engine::GameObject::Create("SuvAnchor");
    sedan->SetActive(false);
    // Both lists hold the same two anchors, so the follow and look-at targets are expected to end
    // on one transform.
    car->SetChaseCameraAnchors({sedan->transform(), suv->transform()}, {sedan->transform(), suv->transform()});
    auto* rig = carObject->AddComponent<Player>();
    rig->SetCopCar(car);
    RunFrames(2);
    ASSERT_EQ(chase->follow(), suv->transform()) << "the first active anchor";

    sedan->SetActive(true);
    suv->SetActive(false);
    ZRGameplay::ObjectCustomisationEvents::SendItemEquipped(nullptr);
    // The event alone leaves the camera on the old anchor, although that one is already inactive;
    // the new choice shows after the next frame.
    EXPECT_EQ(chase->follow(), suv->transform());
    RunFrames(1);
    EXPECT_EQ(chase->follow(), sedan->transform());
    EXPECT_EQ(chase->lookAt(), sedan->transform());
}

}  // namespace
