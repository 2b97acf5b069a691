// The pop-up animator's fade and scale: the eased intro with its overshoot, the outro, the end
// reported after the completion time through the callback and then the event, and plays asked
// while one runs.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "sdk/services/GameCore/PopUpAnimator.h"
#include "tests/support/EngineTest.h"

namespace ZRGameCore {
namespace {

class PopUpAnimatorTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("PopUp");
        m_group = object->AddComponent<engine::ui::CanvasGroup>();
        m_panel = engine::GameObject::Create("Panel");
        m_animator = object->AddComponent<PopUpAnimator>();
        m_animator->SetFadeObject(m_group);
        m_animator->SetScaleObject(m_panel->transform());
        m_introDone = m_animator->IntroCompleteEvent().Subscribe([this] { m_ends.push_back("intro event"); });
        m_outroDone = m_animator->OutroCompleteEvent().Subscribe([this] { m_ends.push_back("outro event"); });
        RunFrames(1);  // its first frame hides the panel
    }
    [[nodiscard]] float Scale() const { return m_panel->transform()->localScale().x; }

    engine::ui::CanvasGroup* m_group = nullptr;
    engine::GameObject* m_panel = nullptr;
    PopUpAnimator* m_animator = nullptr;
    std::vector<std::string> m_ends;
    ZRCore::Subscription m_introDone;
    ZRCore::Subscription m_outroDone;
};

TEST_F(PopUpAnimatorTest, TheIntroOvershootsThenSettlesAndReportsItsEndOnce) {
    EXPECT_EQ(m_group->alpha(), 0.0f);
    EXPECT_EQ(Scale(), 0.0f);
    m_animator->PlayIntro([this] { m_ends.push_back("intro callback"); });
    m_animator->PlayIntro([this] { m_ends.push_back("second intro"); });  // ignored: one runs

    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        largest = std::max(largest, Scale());
        EXPECT_LE(m_group->alpha(), 1.0f);
    }
    EXPECT_GT(largest, 1.0f);  // the back ease overshoots the scale, never the fade
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(m_group->alpha(), 1.0f);
    EXPECT_EQ(m_ends, (std::vector<std::string>{"intro callback", "intro event"}));
    EXPECT_FALSE(m_animator->IsAnimating());
}

TEST_F(PopUpAnimatorTest, TheOutroHidesThePanelAndReportsItsEndAfterTheCompletionTime) {
    m_animator->PlayIntro(nullptr);
    RunFor(0.5f);
    m_animator->PlayOutro([this] { m_ends.push_back("outro callback"); });
    RunFor(PopUpAnimator::COMPLETE_TIME - 0.05f);
    EXPECT_EQ(m_ends, std::vector<std::string>{"intro event"});
    RunFor(0.1f);
    EXPECT_EQ(m_ends, (std::vector<std::string>{"intro event", "outro callback", "outro event"}));
    RunFrames(2);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(m_group->alpha(), 0.0f);
}

}  // namespace
}  // namespace ZRGameCore
