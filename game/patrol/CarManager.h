#pragma once
// The traffic of the patrol scene. At the patrol's start it builds the level's driver rotation,
// spawns the player's patrol car and fills the road's first chunks; every chunk the road adds gets
// its share of cars; every frame cars that fell too far behind or ran too far ahead of the player
// are removed. It answers the gameplay events that act on all traffic at once, decides which car
// carries the prize key and where a bank robber enters, and keeps the player car as the static
// current car. Main thread only.

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/patrol/DriverRotation.h"
#include "game/patrol/PrizeKeyChoice.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"

class Car;
class PlayerCar;
class Road;
class RoadManager;
struct DriverData;

class CarManager : public engine::MonoBehaviour {
public:
    static constexpr float DESPAWN_DISTANCE = 100.0f;
    static constexpr float DESPAWN_DISTANCE_FORWARD = 600.0f;
    static constexpr float CHASE_CAR_SPAWN_DISTANCE = 10.0f;
    static constexpr float SPEED_CLEARMULTIPLE = 1.2f;
    static constexpr float TIME_WAITFORSLOWDOWN = 1.0f;
    static constexpr float SAFE_DIST = 10.0f;
    static constexpr int SAFE_BREAK = 10;
    static constexpr std::string_view CARS_PATH = "Cars/";
    // The traffic car templates a driver without a car of its own drives, under CARS_PATH.
    static constexpr std::array<std::string_view, 33> CAR_NAMES{
        "Car_Variant1",  "Car_Variant2",  "Car_Variant3",  "Car_Variant4",  "Car_Variant5",  "Car_Variant7",
        "Car_Variant8",  "Car_Variant9",  "Car_Variant10", "Car_Variant11", "Car_Variant12", "Car_Variant13",
        "Car_Variant14", "Car_Variant15", "Car_Variant16", "Car_Variant17", "Car_Variant18", "Car_Variant19",
        "Car_Variant20", "Car_Variant21", "Car_Variant25", "Car_Variant26", "Car_Variant27", "Car_Variant28",
        "Car_Variant31", "Car_Variant32", "Car_Variant33", "Car_Variant34", "Car_Variant35", "Car_Variant36",
        "Car_Variant37", "Car_Variant38", "Car_Variant39"};

    // The current car when it is the player's patrol car, else null.
    [[nodiscard]] static PlayerCar* GetCurrentPlayerCar();
    // The car the spawner made for the player; null clears it.
    static void SetCurrentCar(Car* car);

    // Scene settings: the player's patrol car template (its car may sit on a child) and the road.
    void SetPlayerCarTemplate(engine::TemplateRef playerCarParent) { m_playerCarParent = std::move(playerCarParent); }
    void SetRoadManager(RoadManager* roadManager) noexcept;

    // The patrol scene's start, after the road has laid its first chunks: the driver rotation, the
    // player car and the first traffic. Nothing but empty lists on a level that is no patrol level.
    void Begin();
    // The road laid a chunk; newRoad is the one before it, where traffic goes.
    void ChunkSpawned(Road* newRoad);
    // Destroys the car handed over to the other play modes and clears the hand-over.
    void ClearUsedCars();
    // A money truck leaves the road.
    void ClearMoneyCar(Car* car);
    // A car template of CAR_NAMES drawn uniformly.
    [[nodiscard]] static engine::TemplateRef GetRandomCar();
    // Whether a spawned car's z lies within SAFE_DIST of zPos (inclusive).
    [[nodiscard]] bool ZPosContainsCar(float zPos) const;

    [[nodiscard]] const std::vector<std::shared_ptr<DriverData>>& Drivers() const noexcept { return m_rotation.Drivers(); }
    [[nodiscard]] std::vector<Car*> SpawnedCars() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static bool IsPatrolLevel();
    void BuildDriverRotation();
    void SpawnPlayer();
    void SpawnCar(const Road& road);
    // Puts the car in a random lane of the chunk, or behind the patrol car; answers the lane.
    int Place(Car& car, const Road& road, bool fromBehind) const;
    // The first free z from z on, in SAFE_DIST steps.
    [[nodiscard]] float FreeZ(float z) const;
    // A money truck leaves the road through this spawner.
    void HookMoneyTruck(Car& car);
    void PrepareRobber(Car& car) const;
    void DespawnFarCars();

    void OnForceCarsToSameSpeed(bool force, float speed);
    void OnGameStarted();
    void OnClearRoad();
    void OnStopCarsBehindPlayer(Car* targetCar);
    void OnOverrideCars(Car* carToReplace);
    void OnScannedCar(Car* scannedCar);
    [[nodiscard]] engine::Routine StopCarsAhead(std::vector<engine::Ref<Car>> carsAhead);

    static inline engine::Ref<Car> s_currentCar;

    engine::TemplateRef m_playerCarParent;
    engine::Ref<RoadManager> m_roadManager;
    DriverRotation m_rotation;
    float m_storedSpeed = 0.0f;
    bool m_gameStarted = false;
    std::vector<engine::Ref<Car>> m_spawnedCars;
    bool m_forceAllCarSpeeds = false;
    PrizeKeyChoice m_prizeKey;

    ZRCore::Subscription m_forceCarsToSameSpeed;
    ZRCore::Subscription m_gameStartedEvent;
    ZRCore::Subscription m_clearRoad;
    ZRCore::Subscription m_stopCarsBehindPlayer;
    ZRCore::Subscription m_overrideCars;
    ZRCore::Subscription m_scannedCar;
    ZRCore::Subscription m_levelResetting;
};
