// The chase screen: the swipe hint goes for good at the first touch, and the escape feedback shows
// when the suspect gets away.

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/screens/chase/ChaseGameScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/OneFingerInput.h"

namespace {

class ChaseGameScreenTest : public zrtest::GameFlowFixture {
protected:
    ZRCore::Input::ZRInputController* MakeInputController() override { return zrtest::MakeOneFingerInputController(); }
    void SetUp() override {
        GameFlowFixture::SetUp();
        m_escaped = engine::GameObject::Create("EscapedFeedback");
        m_swipe = engine::GameObject::Create("SwipeFTUE");
        // The parts exist first because the screen is handed them here; the frame that follows
        // lets it start before a test acts.
        engine::GameObject::Create("ChaseGameScreen")->AddComponent<ChaseGameScreen>()->SetParts(m_escaped, m_swipe);
        RunFrames(1);
    }

    engine::GameObject* m_escaped = nullptr;
    engine::GameObject* m_swipe = nullptr;
};

TEST_F(ChaseGameScreenTest, TheFirstTouchHidesTheSwipeHintForTheRestOfTheChase) {
    EXPECT_TRUE(m_swipe->activeSelf());
    engine::Input::PressFinger(0, {100.0f, 100.0f});
    RunFrames(2);
    // The hint is checked after the finger has lifted, so a hint that hides only during the touch
    // would fail.
    engine::Input::ReleaseFinger(0);
    RunFrames(2);
    EXPECT_FALSE(m_swipe->activeSelf());
}

TEST_F(ChaseGameScreenTest, TheEscapeFeedbackShowsOnlyWhenTheSuspectGetsAway) {
    // The object was created active, so it is the screen that has hidden it by now.
    EXPECT_FALSE(m_escaped->activeSelf());
    GameplayEvents::SendMinigameLoseEvent();
    // No frame runs after the event, so the screen has to react while it is being sent.
    EXPECT_TRUE(m_escaped->activeSelf());
}

}  // namespace
