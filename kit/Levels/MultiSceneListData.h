#pragma once
// A settings asset naming several scenes per level (one per stage or chunk), with the scenes loaded
// first, between two scenes of a level and last. Level numbers past the end wrap into a repeated
// tail (LoopedLevel.h); a list with no levels answers none and throws ArgumentOutOfRangeException.

#include <memory>
#include <string>
#include <vector>

#include "kit/Levels/LevelCustomData.h"
#include "kit/Levels/LoopedLevel.h"
#include "kit/Levels/SceneReference.h"
#include "kit/Levels/StageDifficultyData.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

namespace ZRGameplay {

struct MultiSceneListData {
    struct SceneData {
        std::string clientId;
        std::vector<SceneReference> scenes;
        std::string m_customData;  // resource path of a settings asset of any kind; may be empty

        template <engine::Record T>
        [[nodiscard]] std::shared_ptr<T> GetCustomData() const {
            return LoadLevelCustomData<T>(m_customData);
        }

        ZR_FIELDS(clientId, scenes, m_customData)
    };

    bool isDifficultyScaleData = false;
    engine::ResourceRef<StageDifficultyData> stageDifficultyData;
    SceneReference startScene;
    SceneReference inbetweenScene;
    SceneReference finalScene;
    std::vector<SceneData> levels;

    virtual ~MultiSceneListData() = default;

    [[nodiscard]] virtual int LoopedLevel(int levelIndex, int loopedLevelbuffer) const noexcept {
        return LoopedLevelIndex(levelIndex, GetLevelCount(), loopedLevelbuffer);
    }
    [[nodiscard]] virtual const std::vector<SceneReference>& GetScenes(int levelIndex, int loopedLevelbuffer) const {
        return LoopedEntry(levels, levelIndex, loopedLevelbuffer).scenes;
    }
    [[nodiscard]] virtual SceneData GetSceneData(int levelIndex, int loopedLevelbuffer) const {
        return LoopedEntry(levels, levelIndex, loopedLevelbuffer);
    }
    // The first argument is a level index, as every other operation takes.
    [[nodiscard]] virtual const std::string& GetClientId(int stageIndex, int loopedLevelBuffer) const {
        return LoopedEntry(levels, stageIndex, loopedLevelBuffer).clientId;
    }
    [[nodiscard]] virtual int GetLevelCount() const noexcept { return static_cast<int>(levels.size()); }
    // A scene list names scenes only: NotImplementedException.
    virtual void GetLevelData(int /*level*/, int /*loopedLevelBuffer*/) const {
        throw ZRCore::NotImplementedException("MultiSceneListData holds no level data.");
    }

    ZR_FIELDS(isDifficultyScaleData, stageDifficultyData, startScene, inbetweenScene, finalScene, levels)
};

}  // namespace ZRGameplay
