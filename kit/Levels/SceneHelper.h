#pragma once
// Shortcuts for loading scenes by name, for buttons and animation events. A scene is valid when
// it is in the build list. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace ZRGameplay {

class SceneHelper {
public:
    SceneHelper() = delete;

    // Loads the active scene again, replacing all scenes.
    static void ReloadScene();
    // Loads the scene when it is valid; answers whether it is.
    static bool LoadSceneByName(std::string_view sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    [[nodiscard]] static bool IsSceneValid(std::string_view sceneName);
    // Starts unloading the loaded scene of that name; answers whether one was loaded.
    static bool UnloadScene(std::string_view sceneName);
    // In build order.
    [[nodiscard]] static std::vector<std::string> GetAllSceneNamesInBuildIndex();
};

}  // namespace ZRGameplay
