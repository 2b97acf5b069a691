#pragma once
// The endless road of the patrol scene: chunks laid one after another along the manager's forward
// axis, taken in turn from the current theme's chunk set for the level's lane count. A chunk is
// added once the patrol car comes within SPAWN_DISTANCE of the end of the laid road and the oldest
// is removed once the car is well past it, at most one of each per frame. On the world shift the
// laid length moves back with the chunks. Also answers the lane questions of the patrol. Main
// thread only.

#include <cstdint>
#include <utility>
#include <vector>

#include "game/patrol/CarManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/records/ResourceRef.h"
#include "sdk/base/Utils/MonoSingleton.h"

class Road;

class RoadManager : public ZRCore::Utils::MonoSingleton<RoadManager> {
public:
    static constexpr int NUM_ACTIVE_ROADS = 3;
    static constexpr float SPAWN_DISTANCE = 480.0f;
    static constexpr float SAFE_DESPAWN_CHECK_DISTANCE = 50.0f;

    // Scene setting: the traffic spawner told about new chunks.
    void SetCarManager(CarManager* carManager) noexcept { m_carManager = carManager; }
    [[nodiscard]] CarManager* CarManagerRef() const noexcept { return m_carManager.Get(); }

    // Lays the first chunks, without traffic, from the chunk set of the current patrol level.
    void Begin();
    // x of the lane on the oldest laid chunk; 0 (logged) without a chunk or such a lane.
    [[nodiscard]] float GetLanePos(int index) const;
    // A lane of the oldest laid chunk drawn uniformly, and its x.
    [[nodiscard]] std::pair<int, float> GetRandomLane() const;
    [[nodiscard]] int NumberOfLanes() const noexcept { return m_numOfLanes; }
    [[nodiscard]] std::vector<Road*> GetChunks() const;
    [[nodiscard]] std::int64_t TotalLength() const noexcept { return m_totalLength; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    void TrySpawnNewRoad();
    void SpawnRoad(bool addCars);
    void OnTooMuchZ(float offset);
    void OnGameStarted();
    [[nodiscard]] const Road* OldestRoad() const;

    engine::Ref<CarManager> m_carManager;
    std::vector<engine::Ref<Road>> m_activeRoads;
    std::int64_t m_totalLength = 0;
    engine::Ref<engine::Transform> m_player;
    // The theme manager's loaded set, shuffled in place on every play tap; null until Begin.
    std::vector<engine::ResourceRef<engine::Template>>* m_roads = nullptr;
    int m_numOfLanes = 0;
    int m_index = 0;
    bool m_roadReset = false;
    ZRCore::Subscription m_gameStarted;
    ZRCore::Subscription m_tooMuchZ;
};
