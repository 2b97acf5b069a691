/*
 * Compares the active crimes with m_numCrimes on a timer and creates one when short. Start sets
 * that number from the saved territory, unlocks can raise it, and a solved crime frees its place
 * through CrimeSolved.
 */
#include "game/modes/citymap/CrimeManager.h"

#include <algorithm>

#include "game/events/GameplayEvents.h"
#include "game/modes/citymap/CrimeTargets.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/Time.h"

void CrimeManager::Awake() {
    m_zoneUnlocked = GameplayEvents::ZoneUnlocked().Subscribe(
        [this](int order) { m_numCrimes = std::max(m_numCrimes, CrimeTargets::Crimes(Settings(), order)); });
}

void CrimeManager::Start() { m_numCrimes = CrimeTargets::Crimes(Settings(), BucketGameplay::GetLastAreaUnlocked(-1)); }

void CrimeManager::OnDestroy() { m_zoneUnlocked.Reset(); }

void CrimeManager::Update() {
    m_timer += engine::Time::deltaTime();
    if (m_timer <= CRIME_TIME_DELAY) return;
    // Restarts even when the map is full, so a freed place may wait about a second.
    m_timer = 0.0f;
    if (GetNumActiveElements() < m_numCrimes) CreateCrime();
}

void CrimeManager::CreateCrime() {
    CityCrime* crime = GetElement();
    if (!crime) return;
    crime->SetSize(Settings().crimeMinDistance);
    crime->transform()->SetPosition(GetPositionAvoidingTransforms());
    // Set before the announcement, so that listeners get a crime that can already be returned.
    crime->Config([this](CityCrime* solved) { CrimeSolved(solved); });
    GameplayEvents::SendNewCrimeEvent(crime);
}

void CrimeManager::CrimeSolved(CityCrime* cityCrime) { ReturnElement(cityCrime); }
