#pragma once
// A settings asset naming one scene per level, with the scenes loaded before and after it. Level
// numbers past the end wrap into a repeated tail (LoopedLevel.h); a list with no levels answers
// none and throws ArgumentOutOfRangeException.

#include <memory>
#include <string>
#include <vector>

#include "kit/Levels/LevelCustomData.h"
#include "kit/Levels/LoopedLevel.h"
#include "kit/Levels/SceneReference.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

struct SimpleSceneListData {
    struct SceneData {
        SceneReference scene;
        std::string m_customData;  // resource path of a settings asset of any kind; may be empty

        template <engine::Record T>
        [[nodiscard]] std::shared_ptr<T> GetCustomData() const {
            return LoadLevelCustomData<T>(m_customData);
        }

        ZR_FIELDS(scene, m_customData)
    };

    SceneReference startScene;
    SceneReference finalScene;
    std::vector<SceneData> levels;

    virtual ~SimpleSceneListData() = default;

    [[nodiscard]] virtual const SceneReference& GetScene(int levelIndex, int loopedLevelBuffer) const {
        return LoopedEntry(levels, levelIndex, loopedLevelBuffer).scene;
    }
    [[nodiscard]] virtual int GetLevelCount() const noexcept { return static_cast<int>(levels.size()); }
    // A scene list names scenes only: NotImplementedException.
    virtual void GetLevelData(int /*level*/, int /*loopedLevelBuffer*/) const {
        throw ZRCore::NotImplementedException("SimpleSceneListData holds no level data.");
    }
    [[nodiscard]] virtual SceneData GetSceneData(int levelIndex, int loopedLevelbuffer) const {
        return LoopedEntry(levels, levelIndex, loopedLevelbuffer);
    }

    [[nodiscard]] int LoopedLevel(int levelIndex, int loopedLevelBuffer) const noexcept {
        return LoopedLevelIndex(levelIndex, GetLevelCount(), loopedLevelBuffer);
    }

    ZR_FIELDS(startScene, finalScene, levels)
};

}  // namespace ZRGameplay
