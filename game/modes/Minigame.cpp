/*
 * Carries a play mode from configuration to completion and passes pauses on to its registered
 * objects. Configure has to run before Start and StartMinigame, which read the type, screen and
 * removable flag it stores. Managers are reached through two static events shared by all play
 * modes, so a listener hears every instance.
 */
#include "game/modes/Minigame.h"

#include <algorithm>
#include <memory>

#include "game/events/GameplayEvents.h"
#include "game/modes/IPausable.h"
#include "game/screens/GameScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

void Minigame::Configure(const SceneSettings& settings) {
    m_type = settings.type;
    m_isRemovable = settings.isRemovable;
    // Dropped first so that configuring again without a screen leaves no earlier screen behind.
    m_minigameData.reset();
    if (!settings.screen) return;
    m_minigameData = std::make_shared<MinigameData>();
    m_minigameData->ScreenID = *settings.screen;
}

ZRCore::Event<Minigame*, engine::Scene, bool>& Minigame::Registering() {
    // Created on first use, so a subscriber does not depend on the initialisation order of static
    // objects.
    static ZRCore::Event<Minigame*, engine::Scene, bool> event;
    return event;
}

ZRCore::Event<>& Minigame::Completed() {
    static ZRCore::Event<> event;
    return event;
}

void Minigame::StartMinigame() {
    if (m_minigameData) GameScreenManager::ReplaceScreen(m_minigameData->ScreenID);
    GameplayEvents::SendMinigameStarted(m_type);
}

void Minigame::MinigameComplete() {
    if (m_completed) return;
    Completed().Invoke();
    m_completed = true;
}

void Minigame::Pause() {
    m_isPaused = true;
    // Pause and Play of a pausable must not register or remove pausables, since that would
    // invalidate this iteration.
    for (IPausable* pausable : m_pausables) pausable->Pause();
}

void Minigame::Play() {
    m_isPaused = false;
    for (IPausable* pausable : m_pausables) pausable->Play();
}

void Minigame::RegisterPausable(IPausable* pausable) {
    // The pointers are not owned: a pausable has to be removed before it is destroyed.
    if (pausable && std::find(m_pausables.begin(), m_pausables.end(), pausable) == m_pausables.end())
        m_pausables.push_back(pausable);
}

void Minigame::RemovePausable(IPausable* pausable) { std::erase(m_pausables, pausable); }

void Minigame::Start() {
    Registering().Invoke(this, gameObject()->scene(), m_isRemovable);
}

void Minigame::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Minus)) return;
    if (m_isPaused)
        Play();
    else
        Pause();
}
