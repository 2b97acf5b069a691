#pragma once
// A scripted behaviour: the lifecycle callbacks the frame loop makes, and routines.
//
// Per frame, in this order: pending Awake/OnEnable of newly loaded objects, Start before a
// behaviour's first Update, the fixed steps (FixedUpdate, then physics), Update, routines,
// LateUpdate, end-of-frame routines, destruction. Awake and OnEnable run when a component is
// added to an active object, when its object is first activated, or (for templates and scenes)
// once the whole hierarchy is built. An exception escaping any callback is logged with the
// object's name and the frame goes on.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;
struct Collision;

namespace detail {
class BehaviourHooks;
class World;
class PhysicsMessages;
class RoutineScheduler;
struct RoutineState;
}  // namespace detail

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Runs the routine at once until its first wait, then from the frame loop until it ends, is
    // stopped, or this behaviour is disabled, deactivated or destroyed. A stopped routine never
    // runs the code after its wait. Starting on an inactive behaviour logs and answers an empty
    // handle, as the engine does.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

protected:
    MonoBehaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics messages, sent in the fixed step after the physics has moved the bodies, to the
    // behaviours of both objects in contact (and of their bodies' objects), enabled or not.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class detail::BehaviourHooks;
    friend class detail::World;
    friend class detail::PhysicsMessages;
    friend class detail::RoutineScheduler;
    friend class Behaviour;
    detail::RoutineState* m_routines = nullptr;  // this behaviour's routines, linked through their states
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
};

}  // namespace engine
