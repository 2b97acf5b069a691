// The shop's close-up cameras: a selected tab raises exactly the cameras listed for its category,
// and the shop closing lowers them all.

#include "game/cosmetics/ObjectCustomisationCameraController.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/support/EngineTest.h"

namespace {

using Controller = ObjectCustomisationCameraController;
using ZRGameplay::ObjectCustomisationCategoryData;
using ZRGameplay::ObjectCustomisationEvents;

// Two cameras for the paint, one for the wheels; the lights have none.
class ObjectCustomisationCameraControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"PaintFront", "PaintSide", "Wheels"})
            m_cameras.push_back(engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>());
        m_controller = engine::GameObject::Create("ShopCameras")->AddComponent<Controller>();
        // The paint is listed twice, once per camera, so one selection has to go through the whole
        // table and not stop at the first match.
        m_controller->SetVirtualCams({{m_paint, m_cameras[0]}, {m_paint, m_cameras[1]}, {m_wheels, m_cameras[2]}});
    }

    // In the order of m_cameras: paint front, paint side, wheels. The expected vectors below rely
    // on it.
    [[nodiscard]] std::vector<int> Priorities() const {
        std::vector<int> priorities;
        for (const engine::VirtualCamera* camera : m_cameras) priorities.push_back(camera->priority());
        return priorities;
    }

    // The three categories are given no data here; the tests tell them apart purely as separate
    // objects.
    std::shared_ptr<ObjectCustomisationCategoryData> m_paint = std::make_shared<ObjectCustomisationCategoryData>();
    std::shared_ptr<ObjectCustomisationCategoryData> m_wheels = std::make_shared<ObjectCustomisationCategoryData>();
    std::shared_ptr<ObjectCustomisationCategoryData> m_lights = std::make_shared<ObjectCustomisationCategoryData>();
    std::vector<engine::VirtualCamera*> m_cameras;
    Controller* m_controller = nullptr;
};

TEST_F(ObjectCustomisationCameraControllerTest, ASelectedCategoryRaisesOnlyItsOwnCameras) {
    const int on = Controller::PRIORITY_ENABLED;
    const int off = Controller::PRIORITY_DISABLED;
    // No frame runs between the event and the check, so the priorities must change while the event
    // is being sent.
    ObjectCustomisationEvents::SendCategorySelected(m_paint.get());
    EXPECT_EQ(Priorities(), (std::vector<int>{on, on, off}));
    ObjectCustomisationEvents::SendCategorySelected(m_wheels.get());
    EXPECT_EQ(Priorities(), (std::vector<int>{off, off, on}));
    // The wheels' camera is still raised at this point, so an unlisted category has to lower it
    // and not just be ignored.
    ObjectCustomisationEvents::SendCategorySelected(m_lights.get());
    EXPECT_EQ(Priorities(), (std::vector<int>{off, off, off})) << "a category without cameras leaves none raised";
}

TEST_F(ObjectCustomisationCameraControllerTest, OnlyTheShopClosingLowersTheCamerasAndADestroyedControllerStops) {
    ObjectCustomisationEvents::SendCategorySelected(m_paint.get());
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    EXPECT_EQ(m_cameras[0]->priority(), Controller::PRIORITY_ENABLED) << "the shop opening changes nothing";
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    // Round brackets make three copies of the value; braces would make a vector of two numbers.
    EXPECT_EQ(Priorities(), (std::vector<int>(3, Controller::PRIORITY_DISABLED)));

    // The cameras sit on objects of their own, so they can still be read once the controller's
    // object is gone.
    engine::Object::Destroy(m_controller->gameObject());
    RunFrames(1);
    ObjectCustomisationEvents::SendCategorySelected(m_paint.get());
    // The shop closing had lowered this camera, so a controller still listening would show up here
    // as PRIORITY_ENABLED.
    EXPECT_EQ(m_cameras[0]->priority(), Controller::PRIORITY_DISABLED);
}

}  // namespace
