/*
 * Checks how ButtonGroupController scales a group of buttons up and down, and how an optional
 * CanvasGroup follows it. The fixture's object starts at scale zero, the hidden state, and the
 * tests read its scale or alpha while frames run. Calls made in mid-animation and the destruction
 * of the object are covered too.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/shared/ButtonGroupController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"

namespace {

class ButtonGroupControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_object = engine::GameObject::Create("Buttons");
        // The scale is zero before the controller is added, so the group begins hidden and the
        // first ScaleOnScreen has something to do.
        m_object->transform()->SetLocalScale(engine::Vector3(0.0f));
        m_group = m_object->AddComponent<ButtonGroupController>();
    }
    [[nodiscard]] float Scale() const { return m_object->transform()->localScale().x; }
    // The largest scale seen, frame by frame, over that many seconds.
    float LargestScaleOver(float seconds) const {
        float largest = Scale();
        // Steps of 1/60 s sample each frame, about 30 of them for 0.5 s. A single RunFor would
        // show just the end and miss the overshoot.
        for (float passed = 0.0f; passed < seconds; passed += 1.0f / 60.0f) {
            RunFrames(1);
            largest = std::max(largest, Scale());
        }
        return largest;
    }

    engine::GameObject* m_object = nullptr;
    ButtonGroupController* m_group = nullptr;
};

TEST_F(ButtonGroupControllerTest, ShowingPopsTheGroupUpPastItsSizeAndSettlesAtIt) {
    m_group->ScaleOnScreen();
    EXPECT_GT(LargestScaleOver(0.5f), 1.0f);
    EXPECT_EQ(m_object->transform()->localScale(), engine::Vector3(1.0f));
    EXPECT_FALSE(m_group->IsScaledDown());
}

TEST_F(ButtonGroupControllerTest, EachSideActsOnceAndAShrinkDuringThePopUpWins) {
    // The group has not been shown yet, so this call must leave the scale at exactly zero.
    m_group->ScaleOffScreen();
    RunFor(0.5f);
    EXPECT_EQ(Scale(), 0.0f) << "a hidden group is not hidden again";

    m_group->ScaleOnScreen();
    // Three frames leave the pop-up unfinished. The repeated show must not restart it, and the
    // hide after it must win over it.
    RunFrames(3);
    m_group->ScaleOnScreen();
    m_group->ScaleOffScreen();
    RunFor(0.5f);
    EXPECT_EQ(m_object->transform()->localScale(), engine::Vector3(0.0f));
    EXPECT_TRUE(m_group->IsScaledDown());
}

TEST_F(ButtonGroupControllerTest, ItsCanvasGroupHidesTheButtonsWhileTheGroupIsScaledDown) {
    auto* canvasGroup = m_object->AddComponent<engine::ui::CanvasGroup>();
    m_group->SetCanvasGroup(canvasGroup);
    // Setting the canvas group applies the hidden state at once, as no frame runs before this
    // check.
    EXPECT_EQ(canvasGroup->alpha(), 0.0f) << "hidden until first shown";

    m_group->ScaleOnScreen();
    EXPECT_EQ(canvasGroup->alpha(), 1.0f);
    RunFor(0.5f);
    m_group->ScaleOffScreen();
    // Two frames into the shrink the alpha must still be 1, or the buttons would vanish before the
    // animation could be seen.
    RunFrames(2);
    EXPECT_EQ(canvasGroup->alpha(), 1.0f) << "seen while it shrinks";
    RunFor(0.5f);
    EXPECT_EQ(canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(canvasGroup->interactable());
}

TEST_F(ButtonGroupControllerTest, AGroupDestroyedDuringItsScaleLeavesNoFault) {
    m_group->ScaleOnScreen();
    RunFrames(2);
    // Destroying the object in mid-scale leaves the animation without its target. The half second
    // after it gives a late step time to log an error.
    engine::Object::Destroy(m_object);
    RunFor(0.5f);
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

}  // namespace
