/*
 * Owns the game objects and scenes and runs the behaviours' callbacks. A component attached to an
 * active object is filed in the update lists its hooks call for and woken at once, or when the
 * outermost build ends. Waking runs Awake and then, if enabled, OnEnable, which queues Start; the
 * update passes visit started behaviours only. Destroying runs the callbacks and clears the alive
 * flags right away, while EndFrame prunes the lists and frees the memory, so pointers met during a
 * pass stay valid until then.
 */
#include "platform/engine/detail/World.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/BehaviourHooks.h"
#include "platform/engine/detail/ComponentKinds.h"

namespace engine::detail {
namespace {
std::unique_ptr<World> s_world;

constexpr const char* kInitialSceneName = "Untitled";

// Destruction callbacks may schedule further destroys; this bounds a chain that never settles.
constexpr int kMaxDestroyRounds = 64;

// Lists the object itself first, then its descendants, parents before children.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform()->children()) CollectSubtree(*child->gameObject(), out);
}

// A snapshot, because callbacks run over it may add or destroy components. A destroyed one stays
// in memory until EndFrame, so its pointer can still be asked whether it is alive.
std::vector<Component*> ComponentsOf(const GameObject& object) {
    std::vector<Component*> components;
    components.reserve(object.componentCount());
    for (std::size_t i = 0; i < object.componentCount(); ++i) components.push_back(object.GetComponentAt(i));
    return components;
}
}  // namespace

// The scene table has already given handle 1 to the keep-alive scene, so this first scene gets 2
// and becomes active.
World::World() { m_scenes.SetActive(m_scenes.Add(kInitialSceneName, -1).handle); }

World::~World() = default;

World& World::Current() {
    if (!s_world) s_world = std::make_unique<World>();
    return *s_world;
}

// The old world stays current while its scenes are destroyed, so OnDestroy callbacks that ask for
// Current still reach it. The keep-alive scene goes last, as Loaded does not include it.
void World::Reset() {
    if (s_world) {
        World& world = *s_world;
        world.m_routines.StopEverything();
        for (SceneData* scene : world.m_scenes.Loaded()) world.DestroyScene(scene->handle);
        world.DestroyScene(world.m_scenes.KeepAlive().handle);
        world.EndFrame();
    }
    s_world = std::make_unique<World>();
}

// --- objects -----------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name) {
    m_objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject& object = *m_objects.back();
    object.m_sceneHandle = sceneForNewObjects();
    // Set before the Transform is added, as OnComponentAttached reads it to decide whether to
    // wake.
    object.m_wakePending = IsBuilding();
    if (IsBuilding()) m_built.push_back(&object);
    object.AddComponent<Transform>();
    // A new object starts as a root of its scene; its Transform must exist by now, as roots are
    // listed by Transform.
    if (SceneData* scene = m_scenes.Find(object.m_sceneHandle)) scene->roots.push_back(object.transform());
    return object;
}

void World::OnComponentAttached(GameObject& object, Component& component) {
    HierarchyChanged();
    if (auto* behaviour = ComponentKinds::As<MonoBehaviour>(&component)) {
        m_behaviours.push_back(behaviour);
        // The component must have been given its kind before it gets here.
        const std::uint32_t hooks = component.kind()->hooks;
        if (hooks & BehaviourHooks::FIXED_UPDATE) m_fixedUpdaters.push_back(behaviour);
        if (hooks & BehaviourHooks::UPDATE) m_updaters.push_back(behaviour);
        if (hooks & BehaviourHooks::LATE_UPDATE) m_lateUpdaters.push_back(behaviour);
    }
    // A component of an inactive object waits for ActivationChanged, and one inside a build for
    // EndBuild.
    if (!object.m_wakePending && object.activeInHierarchy()) WakeComponent(component);
}

// Builds may nest: the innermost one decides the scene of new objects, and only the end of the
// outermost wakes them.
void World::BeginBuild(int sceneHandle) { m_buildScenes.push_back(sceneHandle); }

void World::EndBuild() {
    m_buildScenes.pop_back();
    if (IsBuilding()) return;
    // Taken out of the member first, since an Awake below may open a build of its own and fill
    // m_built again.
    const std::vector<GameObject*> built = std::exchange(m_built, {});
    // Cleared for all objects before the first Awake, so that an Awake which activates another
    // object of the build wakes it properly.
    for (GameObject* object : built) object->m_wakePending = false;
    for (GameObject* object : built)
        if (object->IsAlive() && object->activeInHierarchy()) Wake(*object);
}

int World::sceneForNewObjects() const { return IsBuilding() ? m_buildScenes.back() : m_scenes.activeHandle(); }

// --- lifecycle ---------------------------------------------------------------------------

void World::Wake(GameObject& object) {
    for (Component* component : ComponentsOf(object))
        if (component->IsAlive()) WakeComponent(*component);
}

void World::WakeComponent(Component& component) {
    auto* behaviour = ComponentKinds::As<MonoBehaviour>(&component);
    if (!behaviour || behaviour->m_awoken) return;
    // Set before the call, so that an Awake which changes its own object's activation does not run
    // a second time. Awake does not depend on the enabled flag; only the OnEnable after it does.
    behaviour->m_awoken = true;
    Guarded(behaviour->name(), "Awake", [behaviour] { behaviour->Awake(); });
    // Checked after Awake, which may have disabled or destroyed the behaviour.
    if (behaviour->IsAlive() && behaviour->isActiveAndEnabled()) Enable(*behaviour);
}

void World::Enable(MonoBehaviour& behaviour) {
    Guarded(behaviour.name(), "OnEnable", [&behaviour] { behaviour.OnEnable(); });
    // A behaviour switched off and on again before its Start is queued just once.
    if (!behaviour.m_started && !behaviour.m_startQueued) {
        behaviour.m_startQueued = true;
        m_startQueue.push_back(&behaviour);
    }
}

void World::Disable(MonoBehaviour& behaviour) {
    Guarded(behaviour.name(), "OnDisable", [&behaviour] { behaviour.OnDisable(); });
    // Stopped after OnDisable, so routines started by that callback end too.
    m_routines.StopAll(behaviour);
}

void World::ActivationChanged(GameObject& object, bool parentActive) {
    const bool nowActive = object.m_activeSelf && parentActive;
    // An unchanged object ends the descent. When a parent is activated, a child whose own flag is
    // off stays inactive, and nothing below it needs a visit.
    if (nowActive == object.m_activeInHierarchy) return;
    // Stored before the callbacks, so that they see the new state.
    object.m_activeInHierarchy = nowActive;
    // During a build only the flags change; EndBuild wakes what is active by then.
    if (!object.m_wakePending) {
        for (Component* component : ComponentsOf(object)) {
            auto* behaviour = ComponentKinds::As<MonoBehaviour>(component);
            if (!behaviour || !behaviour->IsAlive()) continue;
            // The first activation goes through WakeComponent, which calls Enable itself;
            // behaviours already awake are enabled or disabled directly.
            if (nowActive && !behaviour->m_awoken) {
                WakeComponent(*behaviour);
            } else if (behaviour->m_awoken && behaviour->enabled()) {
                nowActive ? Enable(*behaviour) : Disable(*behaviour);
            }
        }
    }
    // Iterates over a copy, as callbacks may reparent children. The flag is read anew for each
    // child because a callback may have switched this object meanwhile.
    for (Transform* child : std::vector<Transform*>(object.transform()->children()))
        ActivationChanged(*child->gameObject(), object.m_activeInHierarchy);
}

void World::EnabledChanged(Behaviour& behaviour, bool nowEnabled) {
    auto* mono = ComponentKinds::As<MonoBehaviour>(&behaviour);
    // Before Awake, or under an inactive object, the flag alone is enough: waking or activation
    // reads it later.
    if (!mono || !mono->m_awoken || !mono->gameObject()->activeInHierarchy()) return;
    nowEnabled ? Enable(*mono) : Disable(*mono);
}

void World::RunStarts() {
    // Behaviours enabled by a Start go into the fresh queue and wait for the next RunStarts.
    for (MonoBehaviour* behaviour : std::exchange(m_startQueue, {})) {
        // Cleared even if Start is skipped, so that a behaviour disabled in the meantime can queue
        // again when it is next enabled.
        behaviour->m_startQueued = false;
        if (!behaviour->IsAlive() || behaviour->m_started || !behaviour->isActiveAndEnabled()) continue;
        behaviour->m_started = true;
        Guarded(behaviour->name(), "Start", [behaviour] { behaviour->Start(); });
    }
}

void World::RunEach(const std::vector<MonoBehaviour*>& hooked, void (MonoBehaviour::*hook)(), const char* hookName) {
    // Behaviours added during the pass run from the next frame.
    const std::size_t count = hooked.size();
    // Goes by index because a hook may add behaviours and make the list reallocate; entries are
    // removed only in EndFrame.
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* behaviour = hooked[i];
        if (behaviour->IsAlive() && behaviour->m_started && behaviour->isActiveAndEnabled())
            Guarded(behaviour->name(), hookName, [behaviour, hook] { (behaviour->*hook)(); });
    }
}

void World::RunFixedUpdates() { RunEach(m_fixedUpdaters, &MonoBehaviour::FixedUpdate, "FixedUpdate"); }

void World::RunUpdates() { RunEach(m_updaters, &MonoBehaviour::Update, "Update"); }

void World::RunLateUpdates() { RunEach(m_lateUpdaters, &MonoBehaviour::LateUpdate, "LateUpdate"); }

// Like the other two broadcasts, this needs Awake but not Start, and walks a copy so that handlers
// may add behaviours.
void World::BroadcastFocus(bool hasFocus) {
    for (MonoBehaviour* b : std::vector<MonoBehaviour*>(m_behaviours))
        if (b->IsAlive() && b->m_awoken && b->isActiveAndEnabled())
            Guarded(b->name(), "OnApplicationFocus", [b, hasFocus] { b->OnApplicationFocus(hasFocus); });
}

void World::BroadcastPause(bool paused) {
    for (MonoBehaviour* b : std::vector<MonoBehaviour*>(m_behaviours))
        if (b->IsAlive() && b->m_awoken && b->isActiveAndEnabled())
            Guarded(b->name(), "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    for (MonoBehaviour* b : std::vector<MonoBehaviour*>(m_behaviours))
        if (b->IsAlive() && b->m_awoken && b->isActiveAndEnabled())
            Guarded(b->name(), "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
}

// --- destruction -------------------------------------------------------------------------

void World::ScheduleDestroy(Object& object, double dueTime) {
    // The object may be freed before its time comes, so its life record is kept beside the pointer
    // and is checked first.
    m_pendingDestroys.push_back({&object, object.Life(), dueTime});
}

void World::DestroyNow(Object& object) {
    // Destroying something twice is harmless, as the second call stops here.
    if (!object.IsAlive()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    }
}

// Runs OnDisable over the whole subtree, then OnDestroy, and only then detaches it and clears the
// alive flags, so the callbacks still find the hierarchy in place.
void World::DestroyObject(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* member : subtree) {
        if (!member->activeInHierarchy()) continue;
        for (Component* component : ComponentsOf(*member)) {
            auto* behaviour = ComponentKinds::As<MonoBehaviour>(component);
            if (behaviour && behaviour->IsAlive() && behaviour->m_awoken && behaviour->enabled()) Disable(*behaviour);
        }
    }
    for (GameObject* member : subtree) {
        for (Component* component : ComponentsOf(*member)) {
            auto* behaviour = ComponentKinds::As<MonoBehaviour>(component);
            // OnDestroy goes only to behaviours that have had their Awake; inactive ones are
            // included.
            if (behaviour && behaviour->IsAlive() && behaviour->m_awoken)
                Guarded(behaviour->name(), "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
        }
    }
    // Detach the subtree from its parent or its scene, then mark it dead; memory goes at the
    // end of the frame.
    Transform* transform = object.transform();
    if (transform->parent()) {
        std::erase(transform->parent()->m_children, transform);
        transform->m_parent = nullptr;
        transform->Moved();
        HierarchyChanged();
    } else if (SceneData* scene = m_scenes.Find(object.m_sceneHandle); scene && !scene->destroying) {
        std::erase(scene->roots, transform);
    }
    for (GameObject* member : subtree) {
        for (Component* component : ComponentsOf(*member)) {
            // Repeats the stop made in Disable, for routines started since then, for example by
            // OnDestroy.
            if (auto* behaviour = ComponentKinds::As<MonoBehaviour>(component)) m_routines.StopAll(*behaviour);
            component->Life()->alive = false;
        }
        member->Life()->alive = false;
    }
    m_listsDirty = true;
}

void World::DestroyComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("Can't destroy the Transform of '" + component.name() + "'; destroy its game object instead.");
        return;
    }
    if (auto* behaviour = ComponentKinds::As<MonoBehaviour>(&component)) {
        if (behaviour->m_awoken && behaviour->isActiveAndEnabled()) Disable(*behaviour);
        if (behaviour->m_awoken) Guarded(behaviour->name(), "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
        m_routines.StopAll(*behaviour);
    }
    component.Life()->alive = false;
    auto& owned = component.gameObject()->m_components;
    const auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != owned.end()) {
        // Ownership moves to the dead list instead of ending here, because callers further up the
        // stack may still hold the component.
        m_deadComponents.push_back(std::move(*found));
        owned.erase(found);
        HierarchyChanged();
    }
    m_listsDirty = true;
}

void World::EndFrame() {
    // Each round handles what is due now, including destroys scheduled by the previous round. At
    // time 3, entries due at 2 and 5 split into one destroyed and one kept; the next round finds
    // nothing due and ends the loop.
    for (int round = 0; round < kMaxDestroyRounds && !m_pendingDestroys.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& pending : m_pendingDestroys)
            (pending.dueTime <= Time::timeAsDouble() ? due : later).push_back(std::move(pending));
        m_pendingDestroys = std::move(later);
        if (due.empty()) break;
        // An entry may have died already, listed twice or destroyed along with its parent, so its
        // life is checked before the object is touched.
        for (const auto& pending : due)
            if (pending.life->alive) DestroyNow(*pending.object);
    }
    if (m_listsDirty) {
        m_listsDirty = false;
        // The lists hold plain pointers, so dead behaviours must leave them before the memory is
        // freed below.
        for (auto* list : {&m_behaviours, &m_fixedUpdaters, &m_updaters, &m_lateUpdaters, &m_startQueue})
            std::erase_if(*list, [](const MonoBehaviour* b) { return !b->IsAlive(); });
        auto dead =
            std::stable_partition(m_objects.begin(), m_objects.end(), [](const auto& o) { return o->IsAlive(); });
        std::move(dead, m_objects.end(), std::back_inserter(m_deadObjects));
        m_objects.erase(dead, m_objects.end());
    }
    // Routine frames may refer to their owners, so they go before the owners' memory.
    m_routines.Collect();
    m_deadComponents.clear();
    m_deadObjects.clear();
}

// --- scenes ------------------------------------------------------------------------------

void World::MoveToScene(GameObject& root, int sceneHandle) {
    Transform* transform = root.transform();
    // Does nothing for an object that is not listed as a root.
    if (SceneData* from = m_scenes.Find(root.m_sceneHandle)) std::erase(from->roots, transform);
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree carries the new handle, as DestroyObject and MoveToScene look up scenes by
    // it.
    for (GameObject* member : subtree) member->m_sceneHandle = sceneHandle;
    if (!transform->parent())
        if (SceneData* to = m_scenes.Find(sceneHandle)) to->roots.push_back(transform);
}

void World::DestroyScene(int sceneHandle) {
    SceneData* scene = m_scenes.Find(sceneHandle);
    if (!scene) return;
    // A callback may destroy the same scene again. The inner call finds the flag set, destroys the
    // remaining roots and leaves the list and the flag to the outer one.
    const bool outermost = !std::exchange(scene->destroying, true);
    for (Transform* root : std::vector<Transform*>(scene->roots))
        if (root->IsAlive()) DestroyObject(*root->gameObject());
    if (!outermost) return;
    // Callbacks may have removed the scene meanwhile.
    if ((scene = m_scenes.Find(sceneHandle))) {
        scene->destroying = false;
        // Only dead roots leave; a root that a callback added during the destruction and that is
        // still alive stays listed.
        std::erase_if(scene->roots, [](const Transform* root) { return !root->IsAlive(); });
    }
}

}  // namespace engine::detail
