// The game's fade pop-up from its shipped templates, over the shipped fade states (fade in and out
// 0.5 s each, the pop-up's outro 0.25 s): the order of its steps, a fade asked for while one runs,
// and a fade with no template to show.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/popups/PopUpFadeTransition.h"
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/UIAnimator.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;

class PopUpFadeTransitionTest : public zrtest::CoreUITestBase {
protected:
    void SetUp() override {
        CoreUITestBase::SetUp();
        engine::GameObject* gameplay = engine::GameObject::Create("GameplayCanvas");
        gameplay->AddComponent<engine::ui::RectTransform>();
        m_coreUI.SetGameplayCanvas(gameplay->AddComponent<engine::ui::Canvas>());
        PopUpFadeTransitionTemplates::Register();
    }

    [[nodiscard]] PopUpFadeTransition::Callback Step(std::string name) {
        return [this, name = std::move(name)] { m_steps.push_back(name); };
    }
    [[nodiscard]] static PopUpFadeTransition* Fade() { return engine::Object::FindObjectOfType<PopUpFadeTransition>(); }
    [[nodiscard]] static std::string State() {
        return Fade()->GetComponent<ZRCore::UI::UIAnimator>()->GetCurrentAnim();
    }

    std::vector<std::string> m_steps;
};

// Both templates carry the same fade.
class FadeTemplateTest : public PopUpFadeTransitionTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(FadeTemplateTest, FadesInChangesTheScreenFadesOutThenCloses) {
    PopUpFadeTransition::FadeThrough(GetParam(), Step("covered"), Step("finished"));
    ASSERT_NE(Fade(), nullptr);
    RunFor(FADE_SECONDS / 2);
    EXPECT_EQ(State(), "FadeIn");
    EXPECT_TRUE(m_steps.empty());
    RunFor(FADE_SECONDS);
    EXPECT_EQ(m_steps, std::vector<std::string>{"covered"});
    EXPECT_EQ(State(), "FadeOut");
    RunFor(FADE_SECONDS);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"covered", "finished"}));
    RunFor(FADE_SECONDS);
    EXPECT_EQ(Fade(), nullptr);
    EXPECT_FALSE(ZRCore::UI::PopUpBase::IsTherePopupActive());
}

TEST_P(FadeTemplateTest, ASecondFadeOnARunningFadeIsIgnored) {
    PopUpFadeTransition::FadeThrough(GetParam(), Step("covered"), Step("finished"));
    const engine::Ref<PopUpFadeTransition> fade(Fade());
    RunFor(FADE_SECONDS / 2);
    fade->DoFade(Step("covered again"), Step("finished again"));
    RunFor(4 * FADE_SECONDS);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"covered", "finished"}));
    EXPECT_FALSE(fade);
}

INSTANTIATE_TEST_SUITE_P(Templates, FadeTemplateTest,
                         testing::Values(PopUpFadeTransition::PATH, PopUpFadeTransition::CLOUD_PATH),
                         [](const auto& info) { return info.index == 0 ? "Plain" : "Cloud"; });

// A missing template must not stall the screen change that waits behind the fade.
TEST_F(PopUpFadeTransitionTest, WithoutItsTemplateBothActionsRunAtOnce) {
    PopUpFadeTransition::FadeThrough("Prefabs/Popups/NoSuchFade", Step("covered"), Step("finished"));
    EXPECT_EQ(m_steps, (std::vector<std::string>{"covered", "finished"}));
    EXPECT_EQ(Fade(), nullptr);
}

}  // namespace
