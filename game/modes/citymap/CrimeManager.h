#pragma once
// The crime icons of the city map: one new crime a second at most, at a free place of the map,
// until the map holds the number the unlocked territories call for; each is announced with
// GameplayEvents::NewCrime and goes back to the pool once solved. Main thread only.

#include "game/modes/citymap/CityCrime.h"
#include "game/modes/citymap/CityMapManager.h"
#include "platform/engine/Event.h"

class CrimeManager : public CityMapManager<CityCrime> {
public:
    static constexpr float CRIME_TIME_DELAY = 1.0f;

    [[nodiscard]] int NumCrimes() const noexcept { return m_numCrimes; }

    void CreateCrime();
    void CrimeSolved(CityCrime* cityCrime);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_timer = 0.0f;
    int m_numCrimes = 0;
    ZRCore::Subscription m_zoneUnlocked;
};
