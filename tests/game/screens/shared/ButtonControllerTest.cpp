/*
 * Checks that ButtonController turns one state into two effects, the Button's interactable flag
 * and the Animator's state. The fixture loads a small animator controller from a temporary asset
 * and wires the three components on one object. The tests then call SetState and read both effects
 * back, with and without the force argument.
 */
#include <gtest/gtest.h>

#include "game/screens/shared/ButtonController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetsFolder.h"

namespace {

using States = ButtonController::ButtonStates;

class ButtonControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The state names must match the ones the controller plays, spelling included: "ActiveIde"
        // is also what the test below looks for.
        m_assets.Write("Animators/DecisionButton.json",
                       R"({"name": "DecisionButton", "defaultState": "ActiveIde", "states": [
                           {"name": "ActiveIde", "length": 0}, {"name": "DeactivatedIdle", "length": 0},
                           {"name": "ButtonPulse", "length": 1.0, "loop": true}]})");
        auto* object = engine::GameObject::Create("Button");
        m_button = object->AddComponent<engine::ui::Button>();
        m_animator = object->AddComponent<engine::Animator>();
        m_animator->SetRuntimeAnimatorController(
            engine::Resources::Load<engine::AnimatorController>("Animators/DecisionButton"));
        m_controller = object->AddComponent<ButtonController>();
        m_controller->SetParts(m_button, m_animator);
        // Gives the new components a frame before a test sets a state.
        RunFrames(1);
    }
    [[nodiscard]] bool Playing(const char* state) const {
        return m_animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    zrtest::TempAssetsFolder m_assets;
    engine::ui::Button* m_button = nullptr;
    engine::Animator* m_animator = nullptr;
    ButtonController* m_controller = nullptr;
};

TEST_F(ButtonControllerTest, EachStateSetsWhetherThePlayerCanPressAndPlaysItsLook) {
    struct Case {
        States state;
        bool interactable;
        const char* animation;
    };
    // ACTIVE comes last because the controller starts in it. As the first case it would be no
    // change, and SetState would skip it.
    for (const Case& c : {Case{States::DEACTIVATED, false, "DeactivatedIdle"}, Case{States::PULSE, true, "ButtonPulse"},
                          Case{States::ACTIVE, true, "ActiveIde"}}) {
        m_controller->SetState(c.state);
        // The animator is read after a frame, so that it has moved to the state it was told to
        // play.
        RunFrames(1);
        EXPECT_EQ(m_controller->CurrentState(), c.state);
        EXPECT_EQ(m_button->interactable(), c.interactable) << c.animation;
        EXPECT_TRUE(Playing(c.animation)) << c.animation;
    }
}

TEST_F(ButtonControllerTest, TheCurrentStateIsReplayedOnlyWhenForced) {
    // Switching the button off behind the controller's back leaves a trace: the flag turns true
    // again if, and only if, SetState really applies ACTIVE.
    m_button->SetInteractable(false);
    m_controller->SetState(States::ACTIVE);
    EXPECT_FALSE(m_button->interactable()) << "the button is in that state already";

    // The second argument forces the state to be applied again, which overwrites the flag set by
    // hand.
    m_controller->SetState(States::ACTIVE, true);
    EXPECT_TRUE(m_button->interactable());
}

}  // namespace
