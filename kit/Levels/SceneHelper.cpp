/*
 * Looks scene names up in two places: loading by name asks the build list, while unloading asks
 * the scenes now loaded. Reloading takes the active scene's name and skips the build list check.
 */
#include "kit/Levels/SceneHelper.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneRegistry.h"

namespace ZRGameplay {

void SceneHelper::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

bool SceneHelper::LoadSceneByName(std::string_view sceneName, engine::LoadSceneMode mode) {
    const bool valid = IsSceneValid(sceneName);
    if (valid) engine::SceneManager::LoadScene(sceneName, mode);
    return valid;
}

bool SceneHelper::IsSceneValid(std::string_view sceneName) {
    // Index 0 is the first scene of the build list and counts as valid; a negative index means the
    // name is not listed.
    return engine::SceneRegistry::BuildIndexOf(sceneName) >= 0;
}

bool SceneHelper::UnloadScene(std::string_view sceneName) {
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    if (!scene.IsValid()) return false;
    (void)engine::SceneManager::UnloadSceneAsync(scene);
    return true;
}

std::vector<std::string> SceneHelper::GetAllSceneNamesInBuildIndex() { return engine::SceneRegistry::BuildList(); }

}  // namespace ZRGameplay
