/*
 * Switches the playing flag of one effect or a whole hierarchy. Play and Stop pass a small action
 * to ForEach, which applies it to this system or to those found among the children; OnEnable and
 * OnDisable follow the object's activation.
 */
#include "platform/engine/render/ParticleSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine {

template <typename Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // Effects on inactive objects are stopped and stay so.
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("ParticleSystem on '" + name() + "' cannot play while its object is inactive; ignored.");
        return;
    }
    ForEach(withChildren, [](ParticleSystem& system) {
        // Play has checked only this system, so each one found is checked for itself.
        if (system.isActiveAndEnabled()) system.m_playing = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_playing = false; });
}

void ParticleSystem::OnEnable() {
    // The setting is read only here: changing it on a running effect matters from the next
    // activation.
    if (m_playOnAwake) m_playing = true;
}

void ParticleSystem::OnDisable() { m_playing = false; }

}  // namespace engine
