// The full-screen fade pop-up over an animator whose states last 0.5 s: the order of its steps,
// a fade asked for while one runs, and the fade-out that removes the pop-up without its outro.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "kit/Widgets/PopUpFullScreenFade.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/UIAnimator.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"

namespace {

using ZRCore::UI::PopUpBase;
using ZRGameplay::PopUpFullScreenFade;

// The tests count time in multiples of this. All five states last equally long, so the moment a
// step is due follows from how many states have played before it.
constexpr float STATE_SECONDS = 0.5f;

class PopUpFullScreenFadeTest : public zrtest::CoreUITestBase {
protected:
    void SetUp() override {
        CoreUITestBase::SetUp();
        const auto fade = engine::TemplateRegistry::Register(
            std::string(PopUpFullScreenFade::PREFAB_NAME), [](engine::GameObject& root) {
                auto* animator = root.AddComponent<engine::Animator>();
                animator->SetRuntimeAnimatorController(Controller({{"Intro", STATE_SECONDS},
                                                                   {"Outro", STATE_SECONDS},
                                                                   {"Idle", STATE_SECONDS},
                                                                   {"FadeIn", STATE_SECONDS},
                                                                   {"FadeOut", STATE_SECONDS}}));
                auto* uiAnimator = root.AddComponent<ZRCore::UI::UIAnimator>();
                // The same five names go to the controller above and to the UIAnimator here.
                // State() reads them back through the latter, so the two lists have to stay in
                // step.
                for (const char* state : {"Intro", "Outro", "Idle", "FadeIn", "FadeOut"}) uiAnimator->AddState(state);
                root.AddComponent<PopUpFullScreenFade>();
            });
        m_popUp = PopUpBase::ShowPopup<PopUpFullScreenFade>(PopUpFullScreenFade::PREFAB_NAME,
                                                            [this] { m_steps.push_back("closed"); });
        // A fatal failure in SetUp keeps the test body from running, so the tests may use m_popUp
        // without checking it again.
        ASSERT_NE(m_popUp, nullptr);
        m_alive = m_popUp;
    }

    // Makes a callback that logs its name in m_steps, so the order of the callbacks can be
    // compared as one list.
    [[nodiscard]] PopUpFullScreenFade::Callback Step(std::string name) {
        return [this, name = std::move(name)] { m_steps.push_back(name); };
    }
    // Goes through the raw m_popUp, so it may be called only while the pop-up still exists.
    [[nodiscard]] std::string State() const {
        return m_popUp->GetComponent<ZRCore::UI::UIAnimator>()->GetCurrentAnim();
    }

    PopUpFullScreenFade* m_popUp = nullptr;
    // Turns false once the pop-up is destroyed. m_popUp does not change then, so whether the
    // pop-up is gone has to be read here.
    engine::Ref<PopUpFullScreenFade> m_alive;
    std::vector<std::string> m_steps;
};

TEST_F(PopUpFullScreenFadeTest, FadesInHandsOverFadesOutAndCloses) {
    m_popUp->DoFade(Step("covered"), Step("finished"));
    // The quarter second puts the later checks inside a state rather than on its edge: FadeIn ends
    // at 0.5 s and is checked at 0.75 s, FadeOut ends at 1.0 s and is checked at 1.25 s.
    RunFor(0.25f);
    EXPECT_EQ(State(), "FadeIn");
    EXPECT_TRUE(m_steps.empty());
    RunFor(STATE_SECONDS);
    EXPECT_EQ(m_steps, std::vector<std::string>{"covered"});
    EXPECT_EQ(State(), "FadeOut");
    RunFor(STATE_SECONDS);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"covered", "finished"}));
    EXPECT_EQ(State(), "Outro");
    RunFor(STATE_SECONDS + 0.1f);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"covered", "finished", "closed"}));
    EXPECT_FALSE(m_alive);
}

TEST_F(PopUpFullScreenFadeTest, AFadeAskedForWhileOneRunsIsIgnored) {
    m_popUp->DoFade(Step("covered"), Step("finished"));
    RunFor(0.25f);
    m_popUp->DoFade(Step("covered again"), Step("finished again"));
    // Together with the first 0.25 s this makes 2.25 s, well past the 1.5 s of fade-in, fade-out
    // and outro, so a second fade that was merely postponed would have logged its steps.
    RunFor(4 * STATE_SECONDS);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"covered", "finished", "closed"}));
}

TEST_F(PopUpFullScreenFadeTest, DownFadeClosesWithItsOutroOrRemovesThePopUpAtOnce) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "removed");
        m_steps.clear();
        m_popUp->DoDownFade(Step("faded out"), close);
        // The fade-out ends at 0.5 s and this looks at 0.6 s: a closing pop-up still has 0.4 s of
        // outro left, a removed one is already gone. The next wait reaches 1.2 s, past the outro's
        // end at 1.0 s.
        RunFor(STATE_SECONDS + 0.1f);
        EXPECT_EQ(m_steps.front(), "faded out");
        EXPECT_EQ(static_cast<bool>(m_alive), close) << "an outro still to play";
        RunFor(STATE_SECONDS + 0.1f);
        EXPECT_FALSE(m_alive);
        EXPECT_EQ(m_steps.back(), close ? "closed" : "faded out") << "a removed pop-up runs no closed callback";
        // The first round destroyed the pop-up, so the second needs a new one, and both pointers
        // have to move to it.
        if (close) {
            m_popUp = PopUpBase::ShowPopup<PopUpFullScreenFade>(PopUpFullScreenFade::PREFAB_NAME);
            m_alive = m_popUp;
        }
    }
}

TEST_F(PopUpFullScreenFadeTest, UpFadeFadesInOnly) {
    m_popUp->DoUpFade(Step("covered"));
    RunFor(2 * STATE_SECONDS);
    EXPECT_EQ(m_steps, std::vector<std::string>{"covered"});
    EXPECT_TRUE(m_alive);
}

}  // namespace
