// The game scene of a real boot holds a level: it starts on the play tap, runs on the road of its
// patrol scene and completes into the next level.

#include <gtest/gtest.h>

#include "game/boot/BootScene.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/RoadManager.h"
#include "platform/engine/SceneManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

class GameSceneTest : public zrtest::OfflineBootTest {};

TEST_F(GameSceneTest, TheFirstLevelStartsOnTheRoadAndCompletesIntoTheNext) {
    engine::SceneManager::LoadScene(BootScene::NAME);
    ASSERT_TRUE(zrtest::RunFramesUntil([] {
        zrtest::AcceptTermsOfUse();
        return zrtest::LoadingCompleted();
    }));
    ASSERT_TRUE(LevelManager::Instance()->IsRegistered(MinigameType::PATROL));
    ASSERT_TRUE(RoadManager::Exist());
    // The first chunks, and those laid since ahead of the spawned patrol car.
    EXPECT_GE(RoadManager::Instance()->GetChunks().size(), static_cast<std::size_t>(RoadManager::NUM_ACTIVE_ROADS));
    EXPECT_EQ(LevelManager::Instance()->GetLevelData()->clientID, "C01");

    GameManager* game = GameManager::Instance();
    game->StartGame();
    auto* progress = ZRCore::Umbrella::GameCore()->ProgressManager();
    EXPECT_TRUE(progress->IsStageActive());
    EXPECT_TRUE(game->CompleteStage(false));

    EXPECT_EQ(progress->GetCurrentLevel(), 1);
    EXPECT_EQ(LevelManager::Instance()->GetLevelData()->clientID, "C02");
}

}  // namespace
