/*
 * Checks how an anchor draws a virtual camera to itself: by a fixed share of the remaining gap on
 * each frame, and over the whole gap at once when the shop screen is shown. The fixture places
 * both objects, and the tests read position and remaining angle through its helpers.
 */
#include <gtest/gtest.h>

#include "game/cameras/SetCameraFollow.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::QuaternionMath;
using ZRGameplay::ObjectCustomisationEvents;

// The shop camera at the origin, its anchor 10 ahead and turned 90 degrees; the default factors.
class SetCameraFollowTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_camera = GameObject::Create("ShopCamera")->AddComponent<engine::VirtualCamera>();
        m_anchor = GameObject::Create("Anchor");
        m_anchor->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        m_anchor->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
        m_anchor->AddComponent<SetCameraFollow>()->SetCamera(m_camera);
    }
    [[nodiscard]] float CameraZ() const { return m_camera->transform()->position().z; }
    [[nodiscard]] float AngleLeft() const {
        return QuaternionMath::Angle(m_camera->transform()->rotation(), m_anchor->transform()->rotation());
    }

    engine::VirtualCamera* m_camera = nullptr;
    GameObject* m_anchor = nullptr;
};

TEST_F(SetCameraFollowTest, EachFrameClosesTenPercentOfTheGapWhateverTheFrameLength) {
    RunFrames(1);
    // A tenth of 10 gives 1, then a tenth of the remaining 9 gives 1.9. The angle goes from 90 to
    // 85.5 to 81.225.
    EXPECT_NEAR(CameraZ(), 1.0f, 1e-4f);
    RunFrames(1);
    EXPECT_NEAR(CameraZ(), 1.9f, 1e-4f);
    EXPECT_NEAR(AngleLeft(), 90.0f * 0.95f * 0.95f, 0.05f) << "rotation closes 5 % a frame";
}

TEST_F(SetCameraFollowTest, TheShopOpeningPutsTheCameraOnAnActiveAnchorOnly) {
    // No frame is run before these checks, so a move here comes from the event and not from the
    // follow.
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    EXPECT_EQ(CameraZ(), 0.0f);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    EXPECT_EQ(CameraZ(), 10.0f);
    EXPECT_NEAR(AngleLeft(), 0.0f, 0.01f);

    // The camera goes back to the origin first; left at 10, it could not show whether the event
    // had placed it again.
    m_camera->transform()->SetPosition(engine::Vector3(0.0f));
    m_anchor->SetActive(false);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    RunFrames(1);
    EXPECT_EQ(CameraZ(), 0.0f) << "an inactive anchor neither places nor moves its camera";
}

}  // namespace
