/*
 * Joins the loading screen's dependencies in Awake and leaves them on the first of two events,
 * level generated or first-person scene loaded, then destroys its own object. A missing loading
 * manager is tolerated at both ends.
 */
#include "game/flow/FakeSplashScreen.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Events/GameCoreEvents.h"

void FakeSplashScreen::Awake() {
    m_levelGenerated = ZRGameCore::Events::GameCoreEvents::LevelGeneratedEvent().Subscribe([this] { Done(); });
    m_firstPersonCopSceneLoaded = GameplayEvents::FirstPersonCopSceneLoadedEvent().Subscribe([this] { Done(); });
    if (auto* loading = ZRCore::Umbrella::Loading()) loading->Register(LOADING_KEY, 1.0f, false, false);
}

void FakeSplashScreen::OnDestroy() { Unsubscribe(); }

void FakeSplashScreen::Unsubscribe() {
    m_levelGenerated.Reset();
    m_firstPersonCopSceneLoaded.Reset();
}

void FakeSplashScreen::Done() {
    // Both subscriptions go first, so the other event cannot run this a second time.
    Unsubscribe();
    if (auto* loading = ZRCore::Umbrella::Loading()) loading->Unregister(LOADING_KEY);
    Destroy(gameObject());
}
