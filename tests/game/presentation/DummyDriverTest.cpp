// The stand-in driver leaves the scene for a highway chase and comes back for the next play mode.

#include "game/presentation/DummyDriver.h"

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using DummyDriverTest = zrtest::EngineTest;

TEST_F(DummyDriverTest, TheDriverIsAwayExactlyDuringAChase) {
    engine::GameObject* driver = engine::GameObject::Create("DummyDriver");
    driver->AddComponent<DummyDriver>();
    GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
    EXPECT_FALSE(driver->activeSelf());
    GameplayEvents::SendMinigameStarted(MinigameType::INTERROGATION);
    EXPECT_TRUE(driver->activeSelf()) << "an inactive driver still listens";
}

}  // namespace
