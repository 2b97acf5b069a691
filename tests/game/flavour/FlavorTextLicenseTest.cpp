/*
 * Checks the feedback line that shows a text when a gameplay event arrives and hides it once the
 * matching animation has played. The fixture builds the line as a template with its own short
 * animations, so the tests can tell from elapsed time which one ran. The tests send events through
 * the game's static event hub and never call the line directly.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/flavour/FlavorTextData.h"
#include "game/flavour/FlavorTextLicense.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "tests/support/EngineTest.h"

namespace {

using Type = FlavorTextLicense::FlavorTextType;

// The feedback line with its text below it; the good animation lasts 0.5 s, the bad one 1 s.
class FlavorTextLicenseTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Built as a template, which wakes the line once its parts are set.
        const auto line = engine::TemplateRegistry::Register("Test/FlavorTextLicense", [](engine::GameObject& root) {
            auto controller = std::make_shared<engine::AnimatorController>();
            // The two lengths differ so that a check at 0.7 s can tell them apart: the good
            // animation is over by then, the bad one is not.
            controller->states = {{"Idle", 1.0f, true},
                                  {std::string(FlavorTextLicense::ANIM_FLAVOURTEXT_GOOD), 0.5f},
                                  {std::string(FlavorTextLicense::ANIM_FLAVOUR_TEXT_BAD), 1.0f}};
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
            auto* helper = root.AddComponent<AnimatorHelper>();
            helper->SetAnimator(animator);
            engine::GameObject* label = engine::GameObject::Create("Text");
            label->transform()->SetParent(root.transform(), false);
            root.AddComponent<FlavorTextLicense>()->SetParts(helper, label->AddComponent<engine::ui::Text>());
        });
        m_root = engine::Object::Instantiate(line);
        // The label is hidden from the start, so the search has to include inactive objects.
        m_text = m_root->GetComponentInChildren<engine::ui::Text>(true);
        // With a single entry, the choice of a text from the set is fixed.
        m_data.flavourTextList = {"PassportFlavorText.Good1"};
    }
    // An active label with no text shows nothing to the player, so both conditions are needed.
    [[nodiscard]] bool Shown() const { return m_text->gameObject()->activeSelf() && !m_text->text().empty(); }

    engine::GameObject* m_root = nullptr;
    engine::ui::Text* m_text = nullptr;
    FlavorTextData m_data;
};

TEST_F(FlavorTextLicenseTest, ATextShowsUntilItsAnimationHasPlayed) {
    EXPECT_FALSE(m_text->gameObject()->activeSelf()) << "hidden from the start";
    GameplayEvents::SendShowFlavorEvent(&m_data, Type::GOOD);
    EXPECT_TRUE(Shown());
    RunFor(0.7f);
    EXPECT_FALSE(Shown()) << "the good animation has ended";

    GameplayEvents::SendShowFlavorEvent(&m_data, Type::SPECIAL);
    RunFor(0.7f);
    EXPECT_TRUE(Shown()) << "every other type plays the longer bad animation";
    // This makes 1.2 s in all, past the 1 s of the bad animation.
    RunFor(0.5f);
    EXPECT_FALSE(Shown());
}

TEST_F(FlavorTextLicenseTest, ADisabledLineAndAnEventWithoutASetShowNothing) {
    GameplayEvents::SendShowFlavorEvent(nullptr, Type::GOOD);
    EXPECT_FALSE(m_text->gameObject()->activeSelf());
    m_root->SetActive(false);
    // The event arrives while the line is disabled. It must be lost, not kept and shown when the
    // line is enabled again.
    GameplayEvents::SendShowFlavorEvent(&m_data, Type::BAD);
    m_root->SetActive(true);
    EXPECT_FALSE(m_text->gameObject()->activeSelf());
}

}  // namespace
