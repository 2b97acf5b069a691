/*
 * Turns a configured scene name into a level and stage override in the game core's progress
 * manager. Awake keeps the object alive and listens for scene loads. Each load is ignored until
 * the level order exists; the first one after that runs the search, applies a result if the game
 * core is there, and destroys the object.
 */
#include "game/levels/LevelStageOverrider.h"

#include <algorithm>

#include "kit/Levels/LevelOrderManager.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

using ZRGameplay::LevelOrderManager;

void LevelStageOverrider::Awake() {
    DontDestroyOnLoad(gameObject());
    m_sceneLoaded =
        engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void LevelStageOverrider::OnDestroy() { m_sceneLoaded.Reset(); }

void LevelStageOverrider::OnSceneLoaded() {
    if (!LevelOrderManager::Exist()) return;
    // Released before the search, so a scene that loads later cannot start a second one.
    m_sceneLoaded.Reset();
    const auto found = FindDebugStage();
    const auto* gameCore = ZRCore::Umbrella::GameCore();
    if (found && gameCore) {
        gameCore->ProgressManager()->OverrideLevel(found->level);
        gameCore->ProgressManager()->OverrideStage(found->stage);
    } else if (!found) {
        ZRCore::Debugging::Debugger::Warning("LevelStageOverrider - no level loads the scene '" + m_debugScene + "'");
    }
    Destroy(gameObject());
}

std::optional<LevelStageOverrider::LevelStage> LevelStageOverrider::FindDebugStage() const {
    const LevelOrderManager& order = *LevelOrderManager::Instance();
    try {
        for (int level = 0; level < order.GetlevelCount(); ++level) {
            for (int stage = 0; stage < order.GetStageCount(level); ++stage) {
                const auto scenes = order.GetScenes(level, stage);
                // With the scene in both level 2 stage 1 and level 4 stage 0, the search stops at
                // level 2 stage 1.
                if (std::find(scenes.begin(), scenes.end(), m_debugScene) != scenes.end())
                    return LevelStage{level, stage};
            }
        }
    } catch (const ZRCore::InvalidOperationException&) {
        // A level order without a source has no level to search; the engine's scene load must go on.
    }
    return std::nullopt;
}
