// The game scene of a real boot holds a level: it starts on the play tap, runs on the road of its
// patrol scene and completes into the next level; its main camera shows the patrol camera.

#include <gtest/gtest.h>

#include "game/boot/BootScene.h"
#include "game/cameras/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/RoadManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

class GameSceneTest : public zrtest::OfflineBootTest {
protected:
    void SetUp() override {
        OfflineBootTest::SetUp();
        engine::SceneManager::LoadScene(BootScene::NAME);
        ASSERT_TRUE(zrtest::RunFramesUntil([] {
            zrtest::AcceptTermsOfUse();
            return zrtest::LoadingCompleted();
        }));
    }
};

TEST_F(GameSceneTest, TheFirstLevelStartsOnTheRoadAndCompletesIntoTheNext) {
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

TEST_F(GameSceneTest, TheMainCameraShowsThePatrolCameraOnceBooted) {
    const engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    const auto* brain = main->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    CameraManager* cameras = CameraManager::Instance();
    engine::VirtualCamera* patrol = cameras->GetCamera(CameraManager::CameraLocation::CAR_PATROL);
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(cameras->GetCurrentCamera(), patrol);
    EXPECT_TRUE(zrtest::RunFramesUntil(
        [brain, patrol] { return !brain->IsBlending() && brain->ActiveVirtualCamera() == patrol; }));
    EXPECT_EQ(brain->updateMethod(), engine::CameraBrain::UpdateMethod::FixedUpdate);
}

}  // namespace
