/*
 * Checks that a label is placed each frame at its target's canvas position plus an offset. The
 * label starts without a canvas, so each test decides where one comes from: set directly, or taken
 * from the screen stack's root. Expected places follow from 100 canvas units to a world unit.
 */
#include <gtest/gtest.h>

#include "game/indicators/UIFollowWorldSpaceObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/indicators/CanvasViewTest.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class UIFollowWorldSpaceObjectTest : public zrtest::CanvasViewTest {
protected:
    void SetUp() override {
        CanvasViewTest::SetUp();
        m_target = GameObject::Create("Target");
        m_target->transform()->SetPosition(Vector3(1, 2, 10));
        m_label = GameObject::Create("Label");
        m_follower = m_label->AddComponent<UIFollowWorldSpaceObject>();
        m_follower->SetTarget(m_target->transform());
        m_follower->SetOffset({5, -5});
    }

    [[nodiscard]] Vector3 LabelPosition() const { return m_label->transform()->localPosition(); }

    GameObject* m_target = nullptr;
    GameObject* m_label = nullptr;
    UIFollowWorldSpaceObject* m_follower = nullptr;
};

TEST_F(UIFollowWorldSpaceObjectTest, FollowsTheTargetWithItsOffsetUntilToldToStop) {
    m_follower->SetCanvas(m_canvas);
    RunFrames(1);
    // World (1, 2) is (100, 200) on the canvas, and the offset (5, -5) makes it (105, 195).
    EXPECT_TRUE(zrtest::Near(LabelPosition(), Vector3(105, 195, 0), 1e-3f));

    m_target->transform()->SetPosition(Vector3(-2, 0, 10));
    RunFrames(1);
    EXPECT_TRUE(zrtest::Near(LabelPosition(), Vector3(-195, -5, 0), 1e-3f));

    m_follower->SetFollow(false);
    m_target->transform()->SetPosition(Vector3(3, 3, 10));
    RunFrames(1);
    // The target has moved to (3, 3), but the label keeps its last place instead of returning to
    // its start.
    EXPECT_TRUE(zrtest::Near(LabelPosition(), Vector3(-195, -5, 0), 1e-3f));
}

TEST_F(UIFollowWorldSpaceObjectTest, WithoutACanvasItTakesTheScreenStacksOrStaysPut) {
    RunFrames(1);
    EXPECT_TRUE(zrtest::Near(LabelPosition(), Vector3(0.0f)));
    // This has to be asked before the test itself calls Instance() below.
    EXPECT_FALSE(ZRUserInterface::ScreenManager::Exist()) << "looking for a canvas made no screen stack";

    GameObject* other = GameObject::Create("Other");
    other->AddComponent<UIFollowWorldSpaceObject>()->SetTarget(m_target->transform());
    ZRUserInterface::ScreenManager::Instance()->SetRootCanvas(m_canvas);
    RunFrames(1);
    // This follower has no offset, so it lands exactly on the target's (100, 200).
    EXPECT_TRUE(zrtest::Near(other->transform()->localPosition(), Vector3(100, 200, 0), 1e-3f));
}

}  // namespace
