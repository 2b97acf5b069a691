// The camera's projections between the world, the viewport and the screen, and the main camera.

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

class CameraTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 2000);  // aspect 0.5
    }

    static Camera* AddCamera(const char* name, const Vector3& position, float yawDegrees) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPositionAndRotation(position, QuaternionMath::Euler(0, yawDegrees, 0));
        return object->AddComponent<Camera>();
    }

    // The world point at `local` in the camera's own frame projects to `screen`, and that pixel
    // maps back onto it: by depth, and along the pixel's ray.
    static void ExpectRoundTrip(const Camera& camera, const Vector3& local, const Vector3& screen) {
        const Transform& view = *camera.transform();
        const Vector3 world = view.position() + view.rotation() * local;
        EXPECT_TRUE(zrtest::Near(camera.WorldToScreenPoint(world), screen, kTolerance));
        EXPECT_TRUE(zrtest::Near(camera.WorldToViewportPoint(world), {screen.x / 1000.0f, screen.y / 2000.0f, screen.z},
                                 kTolerance));
        EXPECT_TRUE(zrtest::Near(camera.ScreenToWorldPoint(screen), world, kTolerance));
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(glm::dot(ray.origin - view.position(), view.forward()), camera.nearClipPlane(), kTolerance);
        const Vector3 toWorld = world - ray.origin;
        EXPECT_NEAR(glm::length(toWorld - ray.direction * glm::dot(toWorld, ray.direction)), 0.0f, kTolerance);
        EXPECT_GT(glm::dot(toWorld, ray.direction), 0.0f);
    }
};

TEST_F(CameraTest, APerspectiveCameraProjectsByItsFieldOfViewAndTheScreensAspect) {
    Camera* camera = AddCamera("Camera", {1, 2, -10}, 30.0f);
    // At depth 15 the view is 15 tan 30 = 8.660 high and 4.330 wide either side of its axis.
    ExpectRoundTrip(*camera, {2, -3, 15}, {730.940f, 653.590f, 15.0f});
    ExpectRoundTrip(*camera, {0, 0, 1}, {500, 1000, 1});
    const Ray centre = camera->ScreenPointToRay({500, 1000, 0});
    EXPECT_TRUE(zrtest::Near(centre.direction, camera->transform()->forward(), kTolerance));
}

TEST_F(CameraTest, AnOrthographicCameraProjectsByItsSizeWhateverTheDepth) {
    Camera* camera = AddCamera("Camera", {0, 0, -10}, 0.0f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);  // 10 high, 5 wide
    ExpectRoundTrip(*camera, {1, 2, 13}, {700, 1400, 13});
    ExpectRoundTrip(*camera, {1, 2, 400}, {700, 1400, 400});
    const Ray ray = camera->ScreenPointToRay({700, 1400, 0});
    EXPECT_TRUE(zrtest::Near(ray.origin, {1, 2, -9.7f}, kTolerance));
    EXPECT_TRUE(zrtest::Near(ray.direction, {0, 0, 1}, kTolerance));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    Camera* untagged = AddCamera("Untagged", {}, 0.0f);
    Camera* first = AddCamera("First", {}, 0.0f);
    Camera* second = AddCamera("Second", {}, 0.0f);
    first->gameObject()->SetTag("MainCamera");
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

TEST_F(CameraTest, AnAspectOrFieldOfViewOutOfRangeIsRefused) {
    Camera* camera = AddCamera("Camera", {}, 0.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    camera->SetFieldOfView(180.0f);
    camera->SetAspect(0.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    EXPECT_EQ(m_log.Count(LogType::Error), 2);
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(CameraTest, AViewportRectangleNarrowsTheProjectionsAndTheAspectToItsBand) {
    Camera* camera = AddCamera("Camera", {}, 0.0f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetRect({0.0f, 0.25f, 1.0f, 0.5f});  // 1000 x 1000 pixels from y 500
    EXPECT_EQ(camera->pixelWidth(), 1000);
    EXPECT_EQ(camera->pixelHeight(), 1000);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // The band's centre is the screen's centre; its top edge is pixel row 1500.
    EXPECT_TRUE(zrtest::Near(camera->WorldToScreenPoint({0, 0, 3}), {500, 1000, 3}, kTolerance));
    EXPECT_TRUE(zrtest::Near(camera->WorldToScreenPoint({5, 5, 3}), {1000, 1500, 3}, kTolerance));
    EXPECT_TRUE(zrtest::Near(camera->ScreenToViewportPoint({250, 500, 0}), {0.25f, 0.0f, 0.0f}, kTolerance));
    EXPECT_TRUE(zrtest::Near(camera->ScreenToWorldPoint({1000, 1500, 3}), {5, 5, 3}, kTolerance));
}

TEST_F(CameraTest, AViewportRectangleIsCutToTheScreenAndRefusedWhenNothingIsLeft) {
    struct Case {
        Rect asked;
        Rect kept;
        int errors;
    };
    const Case cases[] = {
        {{0.5f, -0.5f, 1.0f, 1.0f}, {0.5f, 0.0f, 0.5f, 0.5f}, 0},
        {{1.0f, 0.0f, 0.5f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, 1},
        {{0.2f, 0.2f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 1.0f}, 1},
        {{0.2f, 0.2f, -0.1f, 0.5f}, {0.0f, 0.0f, 1.0f, 1.0f}, 1},
    };
    for (const Case& c : cases) {
        Camera* camera = AddCamera("Camera", {}, 0.0f);
        m_log.Clear();
        camera->SetRect(c.asked);
        EXPECT_EQ(camera->rect(), c.kept) << c.asked.x << ", " << c.asked.y;
        EXPECT_EQ(m_log.Count(LogType::Error), c.errors);
    }
}

}  // namespace
}  // namespace engine
