#pragma once
// Loading and unloading scenes. Every load and unload completes at the start of a later frame:
// one requested in frame N wakes its objects at the start of frame N+1, before routines resume,
// and requests complete in the order they were made. A load whose operation may not activate
// stops at progress 0.9 and holds the requests behind it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // A name or build index that is not in the build list logs an error and loads nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is not in the build list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with a log, for a scene that is not loaded or the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);

    [[nodiscard]] static Scene GetActiveScene();
    // False for a scene that is not loaded.
    static bool SetActiveScene(const Scene& scene);
    // The loaded scene of that name, or an invalid scene.
    [[nodiscard]] static Scene GetSceneByName(std::string_view name);
    [[nodiscard]] static int sceneCount();
    [[nodiscard]] static Scene GetSceneAt(int index);
    [[nodiscard]] static int sceneCountInBuildSettings();

    static ZRCore::Event<Scene, LoadSceneMode>& sceneLoaded();
    static ZRCore::Event<Scene>& sceneUnloaded();
};

namespace detail {
// The frame loop's side of the scene manager.
class SceneLoadQueue {
public:
    // Completes, in order, the requests made before this frame.
    static void ProcessPending();
    // Queues the drop of unused assets behind the scene requests made so far.
    static std::shared_ptr<AsyncOperation> QueueAssetUnload();
    static void Reset();
};
}  // namespace detail

}  // namespace engine
