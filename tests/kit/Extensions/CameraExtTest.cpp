// Boxes against a camera's view volume, taken from each camera as it stands.

#include <gtest/gtest.h>

#include "kit/Extensions/CameraExt.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"

namespace ZRGameplay {
namespace {
using engine::Bounds;

class CameraExtTest : public zrtest::EngineTest {
protected:
    // At the origin looking along +z, 60 degrees high and twice as wide.
    engine::Camera& MakeCamera() {
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetAspect(2.0f);
        return *camera;
    }
};

TEST_F(CameraExtTest, ABoxIsInViewWhenItMeetsTheViewVolume) {
    const engine::Camera& camera = MakeCamera();
    EXPECT_TRUE(CameraExt::BoundsInView(camera, Bounds({0, 0, 10}, {1, 1, 1})));
    EXPECT_TRUE(CameraExt::BoundsInView(camera, Bounds({11, 0, 10}, {2, 2, 2})));  // across the right edge
    EXPECT_FALSE(CameraExt::BoundsInView(camera, Bounds({0, 0, -10}, {1, 1, 1})));
    EXPECT_FALSE(CameraExt::BoundsInView(camera, Bounds({0, 0, 1500}, {1, 1, 1})));
}

TEST_F(CameraExtTest, EachCameraIsTestedAsItStandsNow) {
    engine::Camera& wide = MakeCamera();
    const engine::Camera& other = MakeCamera();
    const Bounds besideTheAxis({8, 0, 10}, {1, 1, 1});
    EXPECT_TRUE(CameraExt::BoundsInView(wide, besideTheAxis));
    EXPECT_TRUE(CameraExt::BoundsInView(other, besideTheAxis));

    // Rolled on its side, the wide camera is narrow across: same place, same aim, another view.
    wide.transform()->SetRotation(engine::QuaternionMath::Euler(0, 0, 90));
    EXPECT_FALSE(CameraExt::BoundsInView(wide, besideTheAxis));
    EXPECT_TRUE(CameraExt::BoundsInView(other, besideTheAxis));
}

TEST_F(CameraExtTest, PartlyInViewAsksForACornerInside) {
    const engine::Camera& camera = MakeCamera();
    const Bounds aroundEverything({0, 0, 10}, {4000, 4000, 4000});
    EXPECT_TRUE(CameraExt::BoundsInView(camera, aroundEverything));
    EXPECT_FALSE(CameraExt::BoundsPartiallyInView(camera, aroundEverything));
    EXPECT_TRUE(CameraExt::BoundsPartiallyInView(camera, Bounds({2, 2, 12}, {4, 4, 4})));
}

}  // namespace
}  // namespace ZRGameplay
