/*
 * Nested canvas groups combine into one effect on an object, and these tests pin down how: alphas
 * multiply, a flag holds only if the groups up the chain agree, and a group can cut itself off
 * from what lies above it. The fixture builds a chain four levels deep, and each test changes a
 * few groups and reads the result at a chosen level. The untouched levels are neutral, so the
 * expected numbers come only from what the test sets.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

class CanvasGroupTest : public zrtest::EngineTest {
protected:
    // screen > popup > panel > content, each with a group that changes nothing yet.
    void SetUp() override {
        EngineTest::SetUp();
        m_screen = AddLevel(nullptr);
        m_popup = AddLevel(m_screen);
        m_panel = AddLevel(m_popup);
        m_content = AddLevel(m_panel);
    }

    // A null parent leaves the new object at the root, which is how the screen level starts the
    // chain.
    [[nodiscard]] static CanvasGroup* AddLevel(const CanvasGroup* parent) {
        auto* object = GameObject::Create("Level");
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object->AddComponent<CanvasGroup>();
    }

    [[nodiscard]] static CanvasGroup::Effect On(const CanvasGroup* group) {
        return CanvasGroup::EffectOn(*group->gameObject());
    }

    CanvasGroup* m_screen = nullptr;
    CanvasGroup* m_popup = nullptr;
    CanvasGroup* m_panel = nullptr;
    CanvasGroup* m_content = nullptr;
};

TEST_F(CanvasGroupTest, AlphasMultiplyAndFlagsMustAllAllow) {
    m_screen->SetAlpha(0.5f);
    m_popup->SetAlpha(0.5f);
    m_popup->SetInteractable(false);
    m_panel->SetBlocksRaycasts(false);

    EXPECT_EQ(On(m_screen).alpha, 0.5f);
    EXPECT_TRUE(On(m_screen).interactable);
    // The screen's 0.5 times the popup's 0.5, with 1 from the panel and the content, gives 0.25.
    // The fractions are exact in binary, so plain equality is enough.
    EXPECT_EQ(On(m_content).alpha, 0.25f);
    EXPECT_FALSE(On(m_content).interactable);
    EXPECT_FALSE(On(m_content).blocksRaycasts);
    EXPECT_TRUE(On(m_popup).blocksRaycasts);  // the panel's flag reaches only below it
}

TEST_F(CanvasGroupTest, IgnoringParentGroupsCutsTheChainAtThatGroup) {
    m_screen->SetAlpha(0.5f);
    m_screen->SetInteractable(false);
    m_panel->SetIgnoreParentGroups(true);
    m_panel->SetAlpha(0.75f);
    m_content->SetAlpha(0.5f);
    // The panel's 0.75 times the content's 0.5. The screen's 0.5 is left out, since the walk
    // upwards ends at the panel; with it the result would be 0.1875.
    EXPECT_EQ(On(m_content).alpha, 0.375f);
    EXPECT_TRUE(On(m_content).interactable);
    EXPECT_FALSE(On(m_popup).interactable);
}

TEST_F(CanvasGroupTest, DisabledGroupsHaveNoEffectAndAlphaIsClamped) {
    m_popup->SetInteractable(false);
    // A disabled group drops out altogether, so the refusal set just before no longer counts
    // further down.
    m_popup->SetEnabled(false);
    m_content->SetAlpha(1.5f);
    EXPECT_EQ(m_content->alpha(), 1.0f);
    // The stored alpha is clamped to 0, which makes the product at the content 0 and not -1.
    m_panel->SetAlpha(-1.0f);
    EXPECT_EQ(On(m_content).alpha, 0.0f);
    EXPECT_TRUE(On(m_content).interactable);
}

TEST_F(CanvasGroupTest, ControlsAreInteractableOnlyWhenEveryGroupAllows) {
    auto* button = m_content->gameObject()->AddComponent<Button>();
    EXPECT_TRUE(button->IsInteractable());
    m_screen->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_TRUE(button->interactable());  // its own flag is untouched
    // This group sits on the button's own object, so the cut drops the screen's refusal and leaves
    // only the content's own flag, which still allows.
    m_content->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
}

}  // namespace
}  // namespace engine::ui
