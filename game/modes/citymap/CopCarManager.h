#pragma once
// The patrol cars of the city map: as many as the unlocked territories call for, each placed at a
// free place of the map. A new crime goes to the nearest idle car, or waits; a car that has solved
// its crime takes the nearest waiting one, or goes idle. Cars stay on the map until it closes.
// Main thread only.

#include <vector>

#include "game/modes/citymap/CityCrime.h"
#include "game/modes/citymap/CityMapManager.h"
#include "game/modes/citymap/CopCar.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

class CopCarManager : public CityMapManager<CopCar> {
public:
    [[nodiscard]] const std::vector<CopCar*>& IdleCopCars() const noexcept { return m_idleCopCars; }
    [[nodiscard]] const std::vector<CityCrime*>& WaitingCrimes() const noexcept { return m_activeCrimes; }

    void OnNewCrime(CityCrime* crime);
    void OnCopCarReady(CopCar* car);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnNextFrame();
    // Adds cars until the map holds the target for the territory order.
    void SpawnUpTo(int order);

    std::vector<CopCar*> m_idleCopCars;
    std::vector<CityCrime*> m_activeCrimes;
    ZRCore::Subscription m_newCrime;
    ZRCore::Subscription m_copCarReady;
    ZRCore::Subscription m_zoneUnlocked;
};
