/*
 * Registers a loading entry in Awake and removes it under the same key when the scene event
 * arrives, then destroys its own object. The subscription's callback captures this, so OnDestroy
 * drops it.
 */
#include "game/screens/start/GameFakeSplash.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"

void GameFakeSplash::Awake() {
    m_firstPersonCopSceneLoaded =
        GameplayEvents::FirstPersonCopSceneLoadedEvent().Subscribe([this] { OnFirstPersonCopSceneLoaded(); });
    if (auto* loading = ZRCore::Umbrella::Loading()) loading->Register(LOADING_KEY, 1.0f, false, false);
}

void GameFakeSplash::OnDestroy() { m_firstPersonCopSceneLoaded.Reset(); }

void GameFakeSplash::OnFirstPersonCopSceneLoaded() {
    if (auto* loading = ZRCore::Umbrella::Loading()) loading->Unregister(LOADING_KEY);
    Destroy(gameObject());
}
