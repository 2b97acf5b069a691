/*
 * Checks that the pull-over speech bubble is hidden by the end of its first frame, appears with
 * text when a request is raised, and has an intro animation chosen by severity.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/patrol/PullOverSpeechBubbleController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/TextMesh.h"
#include "tests/support/EngineTest.h"

namespace {

class PullOverSpeechBubbleControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* bubble = engine::GameObject::Create("Bubble");
        m_text = bubble->AddComponent<engine::TextMesh>();
        m_bubble = bubble->AddComponent<PullOverSpeechBubbleController>();
        m_bubble->SetTextOnScreen(m_text);
    }

    engine::TextMesh* m_text = nullptr;
    PullOverSpeechBubbleController* m_bubble = nullptr;
};

TEST_F(PullOverSpeechBubbleControllerTest, StaysHiddenUntilARequestAndThenShowsItsText) {
    RunFrames(1);
    EXPECT_FALSE(m_bubble->gameObject()->activeSelf());

    // The bubble's object is inactive when this arrives, so its subscription must work while
    // hidden. No frame runs before the checks, so it shows within the event.
    GameplayEvents::SendPullOverRequestEvent(PAInstructionSeverity::FIRM);
    EXPECT_TRUE(m_bubble->gameObject()->activeSelf());
    // Asks just for some text, which leaves the wording free to change.
    EXPECT_FALSE(m_text->text().empty());
}

TEST(PullOverSpeechBubbleIntroTest, EachSeverityHasItsIntro) {
    EXPECT_EQ(PullOverSpeechBubbleController::IntroFor(PAInstructionSeverity::POLITE), "PullOverBubble-IntroPolite");
    EXPECT_EQ(PullOverSpeechBubbleController::IntroFor(PAInstructionSeverity::FIRM), "PullOverBubble-Intro");
    EXPECT_EQ(PullOverSpeechBubbleController::IntroFor(PAInstructionSeverity::THREATENING),
              "PullOverBubble-IntroAngriest");
    // A value outside the three severities gets the same intro as FIRM.
    EXPECT_EQ(PullOverSpeechBubbleController::IntroFor(static_cast<PAInstructionSeverity>(7)), "PullOverBubble-Intro");
}

}  // namespace
