// The play-mode base: its pausables, its completion at most once and its debug pause key, which the
// interrogation replaces.

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/modes/Minigame.h"
#include "game/modes/interrogation/InterrogationMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/game/modes/CountingPausable.h"
#include "tests/support/EngineTest.h"

namespace {

using zrtest::CountingPausable;

class MinigameTest : public zrtest::EngineTest {
protected:
    // The key is down for one frame and up for the next, so that two calls in a row count as two
    // separate presses.
    static void PressMinus() {
        engine::Input::PressKey(engine::KeyCode::Minus);
        RunFrames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Minus);
        RunFrames(1);
    }
};

TEST_F(MinigameTest, EachPausableIsHeldOnceAndOnlyAHeldOneIsRemoved) {
    auto* minigame = engine::GameObject::Create("Minigame")->AddComponent<Minigame>();
    CountingPausable first;
    CountingPausable second;
    CountingPausable stranger;
    minigame->RegisterPausable(&first);
    // Registering the same object twice must leave one entry, or the single Pause below would
    // reach it twice.
    minigame->RegisterPausable(&first);
    minigame->RegisterPausable(&second);
    // Removing an object that was never registered does nothing and leaves the others in place.
    minigame->RemovePausable(&stranger);
    minigame->Pause();
    EXPECT_TRUE(minigame->IsPaused());
    EXPECT_EQ(first.paused, 1);
    EXPECT_EQ(second.paused, 1);

    // An object removed during a pause gets no Play call from the minigame, so its count of
    // resumes stays at 0.
    minigame->RemovePausable(&second);
    minigame->Play();
    EXPECT_FALSE(minigame->IsPaused());
    EXPECT_EQ(first.played, 1);
    EXPECT_EQ(second.played, 0);
    EXPECT_EQ(stranger.paused + stranger.played, 0);
}

TEST_F(MinigameTest, TheMinusKeyPausesAndThenResumesEveryRegisteredObject) {
    auto* minigame = engine::GameObject::Create("Minigame")->AddComponent<Minigame>();
    CountingPausable car;
    minigame->RegisterPausable(&car);
    PressMinus();
    EXPECT_TRUE(minigame->IsPaused());
    EXPECT_EQ(car.paused, 1);
    PressMinus();
    EXPECT_FALSE(minigame->IsPaused());
    EXPECT_EQ(car.played, 1);
    RunFrames(3);
    EXPECT_EQ(car.paused + car.played, 2) << "a held key acts once";
}

TEST_F(MinigameTest, TheInterrogationHasNoPauseKey) {
    auto* interrogation = engine::GameObject::Create("Interrogation")->AddComponent<InterrogationMinigame>();
    CountingPausable car;
    // A pausable is registered so that a pause by the base class's key would show in its count as
    // well as in the flag.
    interrogation->RegisterPausable(&car);
    PressMinus();
    EXPECT_FALSE(interrogation->IsPaused());
    EXPECT_EQ(car.paused, 0);
}

class MinigameCompletionTest : public zrtest::GameFlowFixture {};

TEST_F(MinigameCompletionTest, ASecondCompletionDoesNotReachTheGameManager) {
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    int completions = 0;
    // The subscription is held in a local so that it lasts until both completions have been made.
    auto completed = GameplayEvents::MinigameComplete().Subscribe([&completions](MinigameType) { ++completions; });
    // The pointer is taken once, before the first completion, so both calls reach the same patrol
    // even if the first one changes the current minigame. No frame runs between them.
    Minigame* patrol = m_levels->GetCurrentMiniGame();
    patrol->MinigameComplete();
    patrol->MinigameComplete();
    EXPECT_EQ(completions, 1);
}

}  // namespace
