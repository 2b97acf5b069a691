// The highway chase of the booted game with the shipped content: a fleeing traffic car is chased
// through the chase screen until the chase ends, caught or lost, and the game is back on the
// patrol.

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/boot/BootedGame.h"
#include "tests/support/RunUntil.h"

namespace {

class ChaseBootTest : public zrtest::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        Boot();
        StartLevel();
        m_won = GameplayEvents::MinigameWin().Subscribe([this] { ++m_ends; });
        m_lost = GameplayEvents::MinigameLose().Subscribe([this] { ++m_ends; });
    }

    int m_ends = 0;
    ZRCore::Subscription m_won;
    ZRCore::Subscription m_lost;
};

TEST_F(ChaseBootTest, AChasePlaysThroughItsScreenToItsEndAndBackToThePatrol) {
    ASSERT_FALSE(Traffic().empty());
    HandOverManager::Instance()->StoreCar(Traffic().front());
    GameManager::Instance()->LoadChaseMiniGame(false);
    ASSERT_TRUE(zrtest::RunFramesUntil([] { return LevelManager::Instance()->IsRegistered(MinigameType::CHASE); }));
    RunFrames(2);
    const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name(), "ChaseGameScreen(Clone)");
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return m_ends > 0; }, 5000));
    ASSERT_TRUE(zrtest::RunFramesUntil([] {
        return LevelManager::Instance()->GetCurrentStage() == MinigameType::PATROL &&
               !LevelManager::Instance()->IsRegistered(MinigameType::CHASE);
    }));
    EXPECT_EQ(m_ends, 1) << "one end: the catch or the escape";
}

}  // namespace
