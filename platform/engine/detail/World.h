#pragma once
// Everything the engine owns and the lifecycle it runs: objects in creation order, behaviours,
// the wake-up of built hierarchies, Start, destruction at the end of the frame, and the scenes.
// One world exists per engine run; the frame loop drives it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/SceneTable.h"

namespace engine {
class Behaviour;
class Component;
class GameObject;
class MonoBehaviour;
class Object;
struct ObjectLife;
}  // namespace engine

namespace engine::detail {

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world of the running engine; created on first use.
    static World& Current();
    // Destroys every object (running their callbacks) and starts an empty world.
    static void Reset();

    // --- objects -------------------------------------------------------------------------
    GameObject& CreateObject(std::string name);
    void OnComponentAttached(GameObject& object, Component& component);
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const noexcept { return m_objects; }
    // How many times, in any world, a component joined or left an object or an object changed
    // parent: the same count means a lookup of components through the parents answers as before.
    [[nodiscard]] static std::uint64_t hierarchyChanges() noexcept { return s_hierarchyChanges; }
    static void HierarchyChanged() noexcept { ++s_hierarchyChanges; }

    // A template or scene build: objects created inside wake together when the outermost ends.
    void BeginBuild(int sceneHandle);
    void EndBuild();
    [[nodiscard]] bool IsBuilding() const noexcept { return !m_buildScenes.empty(); }

    // --- lifecycle -----------------------------------------------------------------------
    // Recomputes activeInHierarchy below a change and runs the wake, enable and disable calls.
    void ActivationChanged(GameObject& object, bool parentActive);
    void EnabledChanged(Behaviour& behaviour, bool nowEnabled);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // --- destruction ---------------------------------------------------------------------
    void ScheduleDestroy(Object& object, double dueTime);
    void DestroyNow(Object& object);
    // Runs the destroys that are due, then frees what was destroyed this frame.
    void EndFrame();

    // --- scenes --------------------------------------------------------------------------
    [[nodiscard]] SceneTable& scenes() noexcept { return m_scenes; }
    void MoveToScene(GameObject& root, int sceneHandle);
    void DestroyScene(int sceneHandle);
    [[nodiscard]] int sceneForNewObjects() const;

    [[nodiscard]] RoutineScheduler& routines() noexcept { return m_routines; }

private:
    void Wake(GameObject& object);
    void WakeComponent(Component& component);
    void Enable(MonoBehaviour& behaviour);
    void Disable(MonoBehaviour& behaviour);
    void DestroyObject(GameObject& object);
    void DestroyComponent(Component& component);
    void Forget(GameObject& object);
    // Calls the hook of each behaviour in the list that is alive, started, active and enabled.
    static void RunEach(const std::vector<MonoBehaviour*>& hooked, void (MonoBehaviour::*hook)(), const char* hookName);

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<MonoBehaviour*> m_behaviours;
    // Of those, in the same order, the ones whose class overrides each update.
    std::vector<MonoBehaviour*> m_fixedUpdaters;
    std::vector<MonoBehaviour*> m_updaters;
    std::vector<MonoBehaviour*> m_lateUpdaters;
    std::vector<MonoBehaviour*> m_startQueue;
    std::vector<int> m_buildScenes;
    std::vector<GameObject*> m_built;

    struct PendingDestroy {
        Object* object;
        std::shared_ptr<ObjectLife> life;
        double dueTime;
    };
    std::vector<PendingDestroy> m_pendingDestroys;
    std::vector<std::unique_ptr<GameObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    bool m_listsDirty = false;
    static inline std::uint64_t s_hierarchyChanges = 0;

    SceneTable m_scenes;
    RoutineScheduler m_routines;
};

}  // namespace engine::detail
