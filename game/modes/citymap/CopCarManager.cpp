/*
 * Matches cars with crimes through two lists: m_idleCopCars holds cars without a crime,
 * m_activeCrimes the crimes still waiting for a car. OnNewCrime and OnCopCarReady either take the
 * nearest entry from the other side's list or add the newcomer to its own. SpawnUpTo feeds the
 * idle list, from the saved territory and on unlocks.
 */
#include "game/modes/citymap/CopCarManager.h"

#include <algorithm>

#include "game/events/GameplayEvents.h"
#include "game/modes/citymap/CrimeTargets.h"
#include "game/save/BucketGameplay.h"

void CopCarManager::Awake() {
    m_newCrime = GameplayEvents::NewCrime().Subscribe([this](CityCrime* crime) { OnNewCrime(crime); });
    m_copCarReady = GameplayEvents::CopCarReady().Subscribe([this](CopCar* car) { OnCopCarReady(car); });
    m_zoneUnlocked = GameplayEvents::ZoneUnlocked().Subscribe([this](int order) { SpawnUpTo(order); });
}

void CopCarManager::Start() { StartCoroutine(SpawnNextFrame()); }

void CopCarManager::OnDestroy() {
    m_newCrime.Reset();
    m_copCarReady.Reset();
    m_zoneUnlocked.Reset();
}

engine::Routine CopCarManager::SpawnNextFrame() {
    co_await engine::NextFrame{};
    SpawnUpTo(BucketGameplay::GetLastAreaUnlocked(-1));
}

void CopCarManager::SpawnUpTo(int order) {
    // With 2 starting cars and 0.5 per territory, order 2 gives 0.5 * 3 + 2 = 3.5, so 3 cars. A
    // target below the present count removes none.
    const int target = CrimeTargets::CopCars(Settings(), order);
    while (GetNumActiveElements() < target) {
        CopCar* car = GetElement();
        // Without a new element the count stops growing, and the loop would not end.
        if (!car) return;
        car->SetSize(Settings().copCarMinDistance);
        car->transform()->SetPosition(GetPositionAvoidingTransforms());
        m_idleCopCars.push_back(car);
    }
}

void CopCarManager::OnNewCrime(CityCrime* crime) {
    CopCar* nearest = CityElement::Nearest(m_idleCopCars, crime->transform()->position());
    if (!nearest) {
        m_activeCrimes.push_back(crime);
        return;
    }
    std::erase(m_idleCopCars, nearest);
    nearest->SetCrime(crime);
}

void CopCarManager::OnCopCarReady(CopCar* car) {
    CityCrime* nearest = CityElement::Nearest(m_activeCrimes, car->transform()->position());
    if (!nearest) {
        m_idleCopCars.push_back(car);
        return;
    }
    std::erase(m_activeCrimes, nearest);
    car->SetCrime(nearest);
}
