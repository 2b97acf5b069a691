/*
 * Lays the opening road in Begin, then extends and trims it from Update once the coroutine from
 * Start has found the player's car and subscribed to the events. SpawnRoad is the one place where
 * a chunk is added: m_index picks its template and m_totalLength its distance along the road. The
 * same length decides when the next chunk is due, so it has to follow each world shift.
 */
#include "game/patrol/RoadManager.h"

#include <cmath>

#include "game/events/GameplayEvents.h"
#include "game/levels/HalvornLevelData.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/Lane.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/Road.h"
#include "game/themes/ThemeManager.h"
#include "kit/Extensions/Shuffle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/maths/Random.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace {
using ZRCore::Debugging::Debugger;
}

void RoadManager::Begin() {
    m_totalLength = 0;
    const auto* level = LevelManager::Exist()
                            ? dynamic_cast<const HalvornLevelData*>(LevelManager::Instance()->GetLevelData().get())
                            : nullptr;
    if (!level) {
        Debugger::Error("The current level is no patrol level; no road is laid.");
        return;
    }
    m_roads = ThemeManager::Instance()->GetRoadChunks(level->amountOfLanes);
    if (!m_roads || m_roads->empty()) {
        Debugger::Error("The active theme has no road chunks for the level's lane count; no road is laid.");
        m_roads = nullptr;
        return;
    }
    SpawnRoad(false);
    // The lane count is read from a laid chunk, so one must be spawned first; if that spawn fails,
    // the count stays as it was.
    if (const Road* first = OldestRoad()) m_numOfLanes = first->LaneCount();
    for (int i = 1; i < NUM_ACTIVE_ROADS; ++i) SpawnRoad(false);
}

float RoadManager::GetLanePos(int index) const {
    const Road* road = OldestRoad();
    if (!road || index < 0 || index >= road->LaneCount()) {
        Debugger::Error("No lane " + std::to_string(index) + " on the road.");
        return 0.0f;
    }
    const Lane* lane = road->GetLanes()[static_cast<std::size_t>(index)].Get();
    return lane ? lane->transform()->position().x : 0.0f;
}

std::pair<int, float> RoadManager::GetRandomLane() const {
    const Road* road = OldestRoad();
    const int lane = road ? ZRCore::Random::Range(0, road->LaneCount()) : 0;
    return {lane, GetLanePos(lane)};
}

std::vector<Road*> RoadManager::GetChunks() const {
    std::vector<Road*> chunks;
    for (const auto& road : m_activeRoads)
        if (road) chunks.push_back(road.Get());
    return chunks;
}

void RoadManager::Start() { StartCoroutine(StartRoutine()); }

void RoadManager::Update() { TrySpawnNewRoad(); }

void RoadManager::OnDestroy() {
    m_gameStarted.Reset();
    m_tooMuchZ.Reset();
    MonoSingleton::OnDestroy();
}

engine::Routine RoadManager::StartRoutine() {
    co_await engine::NextFrame{};
    if (PlayerCar* car = CarManager::GetCurrentPlayerCar()) m_player = car->transform();
    m_gameStarted = ZRGameCore::Events::GameCoreEvents::GameStarted().Subscribe([this] { OnGameStarted(); });
    m_tooMuchZ = GameplayEvents::TooMuchZ().Subscribe([this](float offset) { OnTooMuchZ(offset); });
    // Begin has laid templates 0, 1 and 2 by now, so the fourth chunk is template 0 again.
    m_index = 0;
}

void RoadManager::TrySpawnNewRoad() {
    // The first pass after a world shift only clears the flag: nothing is laid or removed on it.
    if (!m_player || m_roadReset) {
        m_roadReset = false;
        return;
    }
    const float z = m_player->position().z;
    // The front entry is the chunk laid first. One of length 99 at z 0 is removed once the car is
    // past z 149.
    if (const Road* oldest = OldestRoad();
        oldest && oldest->transform()->position().z < z - oldest->Length() - SAFE_DESPAWN_CHECK_DISTANCE) {
        engine::Object::Destroy(oldest->gameObject());
        m_activeRoads.erase(m_activeRoads.begin());
    }
    // Three chunks of 99 make 297, and a car at z 0 is beyond 297 - 480, so a chunk is added on
    // this pass and another on the next; at 495 the limit is 15 and laying pauses until the car
    // passes it.
    if (z > static_cast<float>(m_totalLength) - SPAWN_DISTANCE) SpawnRoad(true);
}

void RoadManager::SpawnRoad(bool addCars) {
    if (!m_roads || m_roads->empty()) return;
    const auto& reference = (*m_roads)[static_cast<std::size_t>(m_index) % m_roads->size()];
    // Advanced before the template is checked, so a broken template is passed over next time
    // instead of being tried again and again.
    ++m_index;
    const auto chunkTemplate = reference.Get();
    Road* road = chunkTemplate ? engine::Object::Instantiate<Road>(chunkTemplate, transform()) : nullptr;
    if (!road) {
        Debugger::Error("A road chunk template has no road; the chunk is skipped.");
        return;
    }
    road->transform()->SetLocalPosition(engine::Vector3(0.0f));
    road->transform()->SetPosition(road->transform()->position() +
                                   transform()->forward() * static_cast<float>(m_totalLength));
    // Length is floored and therefore whole, so the cast drops nothing. With markers 100 apart,
    // chunks start at 0, 99 and 198, each overlapping the one before by one unit.
    m_totalLength += static_cast<std::int64_t>(road->Length());
    m_activeRoads.emplace_back(road);
    // Traffic is announced for the chunk before the newest one, so at least two must be laid.
    if (addCars && m_activeRoads.size() >= 2)
        if (CarManager* cars = m_carManager.Get()) cars->ChunkSpawned(m_activeRoads[m_activeRoads.size() - 2].Get());
}

void RoadManager::OnTooMuchZ(float offset) {
    m_totalLength -= static_cast<std::int64_t>(offset);
    m_roadReset = true;
}

void RoadManager::OnGameStarted() {
    // Changes only the order, never the size, so m_index stays usable.
    if (m_roads) ZRGameplay::Shuffle(*m_roads);
}

const Road* RoadManager::OldestRoad() const {
    return m_activeRoads.empty() ? nullptr : m_activeRoads.front().Get();
}
