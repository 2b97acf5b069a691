// Billboards turn to the main camera: one faces away from the camera's position, after the frame's
// moves; the other takes the camera's own facing, reversed.

#include <gtest/gtest.h>

#include "game/cameras/CameraFacing.h"
#include "game/cameras/ForceLookAtCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The camera is left at the origin looking along +z, so each test's expected direction follows
// from where it puts the sign or how it turns the camera.
class BillboardTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        m_camera = object->AddComponent<engine::Camera>();
    }

    engine::Camera* m_camera = nullptr;
};

TEST_F(BillboardTest, TheLookAtBillboardFacesAwayFromTheCameraAndRestsWhereTheyMeet) {
    GameObject* sign = GameObject::Create("Sign");
    // The sign is 5 units from the camera, so the unit direction away from it is (3/5, 0, 4/5).
    sign->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    sign->AddComponent<ForceLookAtCamera>();
    RunFrames(1);
    EXPECT_TRUE(zrtest::Near(sign->transform()->forward(), {0.6f, 0.0f, 0.8f}));

    // With the sign on the camera the offset has no length to normalise. The forward returns to +z
    // instead of keeping the last frame's (0.6, 0, 0.8).
    sign->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_TRUE(zrtest::Near(sign->transform()->forward(), {0.0f, 0.0f, 1.0f})) << "where they meet it has no direction to face and takes no rotation";
}

TEST_F(BillboardTest, TheFacingBillboardLooksBackAlongTheCamerasView) {
    // Sign and camera share the origin here, so only the camera's facing can give the result: +x
    // reversed is -x.
    m_camera->transform()->SetForward({1.0f, 0.0f, 0.0f});
    GameObject* sign = GameObject::Create("Sign");
    sign->AddComponent<CameraFacing>();
    RunFrames(1);
    EXPECT_TRUE(zrtest::Near(sign->transform()->forward(), {-1.0f, 0.0f, 0.0f}));
}

}  // namespace
