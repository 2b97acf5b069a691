#pragma once

#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

// A debug start: once the level order exists, the game starts at the first level and stage whose
// scenes include the debug scene. It survives scene loads until then and removes itself after
// looking, found or not. Main thread only.
class LevelStageOverrider : public engine::MonoBehaviour {
public:
    // Scene setting: the name of the scene to start on.
    void SetDebugScene(std::string debugScene) { m_debugScene = std::move(debugScene); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct LevelStage {
        int level;
        int stage;
    };

    void OnSceneLoaded();
    // The first level and stage, in order, whose scenes include the debug scene.
    [[nodiscard]] std::optional<LevelStage> FindDebugStage() const;

    std::string m_debugScene;
    ZRCore::Subscription m_sceneLoaded;
};
