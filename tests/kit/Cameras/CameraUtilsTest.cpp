// Camera helpers: the large-device test on a few screens, and framing objects and boxes.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Cameras/CameraUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using ZRGameplay::CameraUtils;

// Half the vertical field of 60 degrees. A box of half height h fills the view at a distance of h
// / TAN_30.
constexpr float TAN_30 = 0.57735027f;
// The horizontal field is the vertical angle scaled by the aspect, 60 * 0.5 = 30 degrees. Scaling
// the tangent instead would give about 0.289 and other distances.
constexpr float TAN_15 = 0.26794919f;  // half of 60 degrees times an aspect of 0.5

class CameraUtilsTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        m_camera->SetFieldOfView(60.0f);
        m_camera->SetAspect(0.5f);
    }

    engine::Camera* m_camera = nullptr;
};

TEST_F(CameraUtilsTest, LargeDeviceIsTallerThanTheStandardAspect) {
    struct Case {
        int width;
        int height;
        bool large;
    };
    // The ratios of height to width are about 1.78, 1.8, 2.17 and 0.46. The second shows that 1.8
    // is not yet large, and the last that a long screen on its side is not either.
    for (const Case& each :
         {Case{1080, 1920, false}, Case{1080, 1944, false}, Case{1080, 2340, true}, Case{2340, 1080, false}}) {
        SCOPED_TRACE(std::to_string(each.width) + "x" + std::to_string(each.height));
        engine::Screen::SetResolution(each.width, each.height);
        EXPECT_EQ(CameraUtils::PlayingOnLargeDevice(), each.large);
    }
}

TEST_F(CameraUtilsTest, FramesTheBoxAroundTheOriginAndTheObjects) {
    struct Case {
        std::string name;
        Vector3 origin;
        std::vector<Vector3> positions;
        float padding;
        Vector3 expected;  // the camera looks down +z
    };
    // The greater of the two distances wins. In the first case the half width 2 needs 2 / 0.268 =
    // 7.46 and the half height 0.5 just 0.87, so z is 5 - 7.46 = -2.46. In the last, y runs from
    // -4 to 4 and z from 5 to 9, so the camera backs off 6.93 from the centre at z = 7, not from
    // the near side.
    const std::vector<Case> cases = {
        {"the width decides", {0, 0, 5}, {{-2, 0, 5}, {2, 1, 5}}, 0.0f, {0, 0.5f, 5 - 2 / TAN_15}},
        {"padding widens both sides", {0, 0, 5}, {{-2, 0, 5}, {2, 1, 5}}, 1.0f, {0, 0.5f, 5 - 3 / TAN_15}},
        {"the origin counts and the height decides", {0, 4, 5}, {{0, -4, 9}}, 0.0f, {0, 0, 7 - 4 / TAN_30}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The leading null stands for a missing object and must be skipped without affecting the
        // box.
        std::vector<engine::GameObject*> objects{nullptr};
        for (const Vector3& position : each.positions) {
            objects.push_back(engine::GameObject::Create("Target"));
            objects.back()->transform()->SetPosition(position);
        }
        // The camera carries its position over from the case before, so the result must not depend
        // on where it stood.
        CameraUtils::PositionCamera(*m_camera, objects, each.origin, each.padding);
        EXPECT_TRUE(zrtest::Near(m_camera->transform()->position(), each.expected, 1e-4f));
    }
}

TEST_F(CameraUtilsTest, BacksAlongItsOwnViewWithoutTurning) {
    // A turn of 90 degrees about y makes the camera look along +x, so backing off lowers x.
    m_camera->transform()->SetEulerAngles({0, 90, 0});
    // The second box spans y from 0.5 to 1.5, inside the first one's -3 to 3, so the half height
    // stays 3 and x becomes 10 - 5.196 = 4.804. Taking the 20 along z as width would need 10 /
    // 0.268 = 37.3 instead.
    const std::vector<Bounds> boxes = {Bounds({10, 0, 0}, {1, 6, 20}), Bounds({10, 1, 0}, {1, 1, 1})};
    CameraUtils::PositionCamera(*m_camera, boxes, {10, 0, 0});
    EXPECT_TRUE(zrtest::Near(m_camera->transform()->position(), Vector3(10 - 3 / TAN_30, 0, 0), 1e-4f))
        << "the world height of 6 decides; the world depth of 20 does not count";
    EXPECT_TRUE(zrtest::Near(m_camera->transform()->eulerAngles(), Vector3(0, 90, 0), 1e-3f));
}

}  // namespace
