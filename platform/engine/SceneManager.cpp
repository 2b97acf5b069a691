/*
 * Turns load, unload and asset-drop calls into requests on one first-in, first-out queue, which
 * SceneLoadQueue::ProcessPending works through on later frames. The public calls check their
 * arguments at once and report a bad one with a log and a null operation, so what reaches the
 * queue had a known scene when it was made. Loads and unloads change the World's scene table and
 * then raise sceneLoaded or sceneUnloaded, and the request's own operation completes last. Scenes
 * are kept by handle between frames, since a scene may be gone by the time its request runs.
 */
#include "platform/engine/SceneManager.h"

#include <deque>

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/World.h"

namespace engine {
namespace {
constexpr float kActivationHoldProgress = 0.9f;

// One queued piece of work. Which fields count depends on kind: name and mode for LoadScene,
// unloadHandle for UnloadScene, neither for UnloadAssets; the operation and requestFrame are used
// by every kind.
struct Request {
    enum class Kind { LoadScene, UnloadScene, UnloadAssets };
    Kind kind = Kind::LoadScene;
    std::string name;  // scene to load
    int unloadHandle = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;
    int requestFrame = 0;
};

std::deque<Request>& Pending() {
    static std::deque<Request> pending;
    return pending;
}

detail::SceneTable& Table() { return detail::World::Current().scenes(); }

// Shared by the blocking-style and async loads. The name is looked up before anything is queued,
// so an unknown scene costs no queue entry and gives null. The view is copied into a string
// because the request outlives the caller's buffer.
std::shared_ptr<AsyncOperation> QueueLoad(std::string_view name, LoadSceneMode mode) {
    if (!SceneRegistry::Find(name)) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build list.");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    Pending().push_back({Request::Kind::LoadScene, std::string(name), 0, mode, operation, Time::frameCount()});
    return operation;
}

void Unload(detail::SceneData& scene) {
    auto& world = detail::World::Current();
    // The handle is copied out first because the record that scene refers to leaves the table two
    // lines below, before the event needs it. Handlers therefore run when the objects are
    // destroyed and the scene is already out of the table.
    const Scene unloaded(scene.handle);
    world.DestroyScene(scene.handle);
    Table().Remove(scene.handle);
    SceneManager::sceneUnloaded().Invoke(unloaded);
}

// A Single load unloads every scene in Loaded() before adding the new one, so the sceneUnloaded
// handlers run ahead of the new builder. An Additive load leaves the others in place.
void Load(const Request& request) {
    auto& world = detail::World::Current();
    if (request.mode == LoadSceneMode::Single)
        for (detail::SceneData* scene : Table().Loaded()) Unload(*scene);
    detail::SceneData& scene = Table().Add(request.name, SceneRegistry::BuildIndexOf(request.name));
    // An additive scene becomes active only when no scene is, so adding a second scene does not
    // take the active role from the first.
    if (request.mode == LoadSceneMode::Single || Table().activeHandle() == 0) Table().SetActive(scene.handle);
    const int handle = scene.handle;
    // The builder must run between BeginBuild and EndBuild, which tie the objects it creates to
    // this handle and let them wake together. sceneLoaded comes after EndBuild, so handlers meet a
    // finished scene.
    world.BeginBuild(handle);
    Guarded(request.name, "the scene's builder", *SceneRegistry::Find(request.name));
    world.EndBuild();
    SceneManager::sceneLoaded().Invoke(Scene(handle), request.mode);
}
}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { (void)QueueLoad(name, mode); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const auto& list = SceneRegistry::BuildList();
    // Valid indices run from 0 to size - 1: with three registered scenes, 3 and -1 are both
    // refused.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build list.");
        return;
    }
    LoadScene(list[static_cast<std::size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return QueueLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    detail::SceneData* scene = Table().FindLoaded(std::string(name));
    // An unknown name becomes an invalid Scene, so the overload below does the logging and returns
    // null.
    return UnloadSceneAsync(scene ? Scene(scene->handle) : Scene());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    if (!scene.isLoaded()) {
        Debug::LogError("Scene to unload is invalid.");
        return nullptr;
    }
    // This counts the scenes loaded at the time of the call; requests still waiting in the queue
    // are not taken into account.
    if (Table().Loaded().size() <= 1) {
        Debug::LogWarning("Unloading the last loaded scene '" + scene.name() + "' is not supported.");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    Pending().push_back(
        {Request::Kind::UnloadScene, {}, scene.handle(), LoadSceneMode::Additive, operation, Time::frameCount()});
    return operation;
}

Scene SceneManager::GetActiveScene() { return Scene(Table().activeHandle()); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    // The keep-alive scene is refused even though it is a loaded one, so it cannot become the
    // active scene.
    if (!scene.isLoaded() || scene.handle() == Table().KeepAlive().handle) return false;
    Table().SetActive(scene.handle());
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    detail::SceneData* scene = Table().FindLoaded(std::string(name));
    return scene ? Scene(scene->handle) : Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(Table().Loaded().size()); }

Scene SceneManager::GetSceneAt(int index) {
    // The index follows the order of Loaded() at this moment, so it can point to another scene
    // after a load or unload; keep the Scene, not the index.
    const auto loaded = Table().Loaded();
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[static_cast<std::size_t>(index)]->handle);
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SceneRegistry::BuildList().size()); }

ZRCore::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static ZRCore::Event<Scene, LoadSceneMode> event;
    return event;
}

ZRCore::Event<Scene>& SceneManager::sceneUnloaded() {
    static ZRCore::Event<Scene> event;
    return event;
}

namespace detail {

// Runs requests from the front until the queue is empty or the front one has to wait. Stopping at
// the front, rather than skipping it, is what keeps the order of completion.
void SceneLoadQueue::ProcessPending() {
    auto& pending = Pending();
    while (!pending.empty()) {
        Request& request = pending.front();
        // A request made in frame 5 is held while frameCount is 5 and runs in frame 6. This also
        // ends the loop when a handler queues new work during this call.
        if (request.requestFrame >= Time::frameCount()) return;
        if (request.kind == Request::Kind::LoadScene && !request.operation->allowSceneActivation()) {
            // The request stays at the front, so the next call checks its permission again and
            // resumes it once activation is allowed.
            request.operation->SetProgress(kActivationHoldProgress);
            return;
        }
        // Moved out and popped before it runs, because builders and event handlers can queue more
        // requests or clear the queue, and the reference to the front entry would not survive
        // that.
        Request current = std::move(request);
        pending.pop_front();
        switch (current.kind) {
            case Request::Kind::LoadScene: Load(current); break;
            case Request::Kind::UnloadScene:
                // Looked up again because an earlier request, such as a Single load, may already
                // have unloaded this scene. The operation still completes in that case.
                if (SceneData* scene = Table().Find(current.unloadHandle)) Unload(*scene);
                break;
            case Request::Kind::UnloadAssets: Resources::DropUnusedAssets(); break;
        }
        Guarded("SceneManager", "a scene operation's completed event", [&current] { current.operation->Complete(); });
    }
}

std::shared_ptr<AsyncOperation> SceneLoadQueue::QueueAssetUnload() {
    auto operation = std::make_shared<AsyncOperation>();
    Pending().push_back({Request::Kind::UnloadAssets, {}, 0, LoadSceneMode::Additive, operation, Time::frameCount()});
    return operation;
}

// Drops the waiting requests without completing their operations, so anyone waiting on one gets no
// completion from here.
void SceneLoadQueue::Reset() { Pending().clear(); }

}  // namespace detail
}  // namespace engine
