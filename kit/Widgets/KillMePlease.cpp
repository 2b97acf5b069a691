/*
 * Schedules the object's destruction from either Awake or Start, as m_onAwake selects; the delay
 * counts from there.
 */
#include "kit/Widgets/KillMePlease.h"

#include "platform/engine/GameObject.h"

namespace ZRGameplay {

void KillMePlease::Awake() {
    if (m_onAwake) DestroyLater();
}

void KillMePlease::Start() {
    if (!m_onAwake) DestroyLater();
}

void KillMePlease::DestroyLater() { Destroy(gameObject(), m_killTime); }

}  // namespace ZRGameplay
