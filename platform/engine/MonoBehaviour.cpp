/*
 * Passes a behaviour's coroutine calls to the current World's routine scheduler, with the
 * behaviour itself as the owner.
 */
#include "platform/engine/MonoBehaviour.h"

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() { detail::RoutineScheduler::ForgetOwner(*this); }

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    // A destroyed behaviour stays in memory until the frame ends, so a call can still arrive; it
    // gets the same message as a disabled one.
    if (!IsAlive() || !isActiveAndEnabled()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return detail::World::Current().routines().Start(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) {
    if (coroutine.IsValid()) detail::World::Current().routines().Stop(*this, coroutine.Id());
}

void MonoBehaviour::StopAllCoroutines() { detail::World::Current().routines().StopAll(*this); }

}  // namespace engine
