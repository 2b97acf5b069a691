#include <gtest/gtest.h>

#include "game/cameras/CameraManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Location = CameraManager::CameraLocation;

class CameraManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_cameras = engine::GameObject::Create("Cameras")->AddComponent<CameraManager>();
        m_patrol = Camera(Location::CAR_PATROL);
        m_pursuit = Camera(Location::CAR_PATROL_PURSUIT);
    }
    engine::VirtualCamera* Camera(Location location) {
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::VirtualCamera>();
        m_cameras->SetCamera(location, camera);
        return camera;
    }

    CameraManager* m_cameras = nullptr;
    engine::VirtualCamera* m_patrol = nullptr;
    engine::VirtualCamera* m_pursuit = nullptr;
};

TEST_F(CameraManagerTest, ChangingTheLocationEnablesItsCameraAloneAtPriorityOne) {
    m_cameras->ChangeCam(Location::CAR_PATROL_PURSUIT);
    EXPECT_TRUE(m_pursuit->enabled());
    EXPECT_EQ(m_pursuit->priority(), CameraManager::ACTIVE_PRIORITY);
    EXPECT_FALSE(m_patrol->enabled());
    EXPECT_EQ(m_cameras->CurrentCam(), m_pursuit);

    m_cameras->ChangeCam(Location::CAR_PATROL);
    EXPECT_TRUE(m_patrol->enabled());
    EXPECT_FALSE(m_pursuit->enabled());
    EXPECT_EQ(m_cameras->CurrentCam(), m_patrol);
}

TEST_F(CameraManagerTest, ALocationWithoutACameraKeepsTheCurrentOne) {
    m_cameras->ChangeCam(Location::CAR_PATROL);
    m_cameras->ChangeCam(Location::CHASE);
    EXPECT_EQ(m_cameras->CurrentCam(), m_patrol);
    EXPECT_TRUE(m_patrol->enabled());
    EXPECT_EQ(m_cameras->GetCamera(Location::CHASE), nullptr);

    m_cameras->SetCamera(Location::CAR_PATROL, nullptr);
    EXPECT_EQ(m_cameras->GetCamera(Location::CAR_PATROL), nullptr) << "a location can be cleared";
}

}  // namespace
