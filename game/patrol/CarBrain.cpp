/*
 * An attempt works by narrowing a list of sides: the sensors fill it, then banned directions, a
 * comparison of the traffic in both neighbouring lanes and a short ray check shrink it, and the
 * attempt ends as soon as it is empty. Sensors answer for the car's surroundings, while the ray
 * helpers look along a neighbouring lane from this brain's own z. The flag m_allowToChangeLanes
 * links attempts to the timer coroutine, which closes it for the wait and opens it again.
 */
#include "game/patrol/CarBrain.h"

#include <algorithm>
#include <limits>

#include "game/config/GameplaySettings.h"
#include "game/config/Layers.h"
#include "game/extensions/ListExtensions.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarSensor.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/RoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace {

using Direction = CarBrain::Direction;

const GameplaySettings& Settings() { return GameplaySettings::Instance(); }

// The layer is looked up by name for each ray, so a renamed layer takes effect at once.
int CarLayerMask() { return engine::LayerMask::GetMask(Layers::CAR); }

// Dropping a direction that is not in the list does nothing, so callers need not check first.
void Drop(std::vector<Direction>& candidates, Direction direction) { std::erase(candidates, direction); }

[[nodiscard]] bool Holds(const std::vector<Direction>& candidates, Direction direction) {
    return std::find(candidates.begin(), candidates.end(), direction) != candidates.end();
}

}  // namespace

void CarBrain::SetSensors(Direction direction, std::vector<CarSensor*> sensors) {
    std::vector<engine::Ref<CarSensor>>* slot = nullptr;
    switch (direction) {
        case Direction::FORWARD: slot = &m_forwardSensor; break;
        case Direction::LEFT: slot = &m_leftSensor; break;
        case Direction::RIGHT: slot = &m_rightSensor; break;
        case Direction::BACK: slot = &m_backSensor; break;
    }
    if (!slot) return;
    // Clearing first makes a second call replace the direction's sensors instead of adding to
    // them.
    slot->clear();
    for (CarSensor* sensor : sensors) slot->emplace_back(sensor);
}

const std::vector<engine::Ref<CarSensor>>* CarBrain::Sensors(Direction direction) const {
    switch (direction) {
        case Direction::FORWARD: return &m_forwardSensor;
        case Direction::LEFT: return &m_leftSensor;
        case Direction::RIGHT: return &m_rightSensor;
        case Direction::BACK: return &m_backSensor;
    }
    return nullptr;
}

// Null means that no sensor reported a car, so a direction without sensors counts as clear.
Car* CarBrain::IsClear(Direction direction, float forcedDistance) const {
    const auto* sensors = Sensors(direction);
    if (!sensors) return nullptr;
    for (const auto& sensor : *sensors)
        if (CarSensor* eye = sensor.Get())
            if (Car* seen = eye->IsClear(forcedDistance)) return seen;
    return nullptr;
}

void CarBrain::Update() {
    if (m_shouldMove && !m_robberStopLaneChange) TryChangeLanes(false);
}

void CarBrain::TryChangeLanes(bool force) {
    Car* car = m_car.Get();
    if (!car) return;
    const auto* player = dynamic_cast<const PlayerCar*>(car);
    const float lookAhead = player && player->acceleratorPressed() ? Settings().laneChangeAcceleratingForwardCheckDistance
                                                                   : Settings().laneChangeForwardCheckDistance;
    const Car* ahead = IsClear(Direction::FORWARD, lookAhead);
    // Stored before the early return, so FrontClear() also reflects attempts that end because the
    // road is free.
    m_frontClear = !ahead;
    // A forced attempt goes on with a free road, so ahead may be null from here on.
    if (!ahead && !force) return;

    std::vector<Direction> candidates;
    const int lanes = RoadManager::Instance()->NumberOfLanes();
    const int lane = car->GetCurrentLane();
    if (force || m_allowToChangeLanes) {
        // The lane tests keep the target on the road: with three lanes, lane 0 has no left side
        // and lane 2 no right side.
        const bool rightFree = lane < lanes - 1 && !IsClear(Direction::RIGHT, -1.0f);
        const bool leftFree = lane > 0 && !IsClear(Direction::LEFT, -1.0f);
        if (leftFree) candidates.push_back(Direction::LEFT);
        if (rightFree) candidates.push_back(Direction::RIGHT);
        // The wait starts even when neither side was free, so a fruitless attempt uses up the turn
        // as well.
        StartCoroutine(ChangeLaneTimer());
    }
    // Bans hold for forced attempts too.
    for (const Direction banned : m_directionsToNotAllow) Drop(candidates, banned);
    if (candidates.empty()) return;

    if (lane > 0 && lane < lanes - 1 && candidates.size() == 2) {
        const float left = ObstacleZ(lane - 1);
        const float right = ObstacleZ(lane + 1);
        // The side whose obstacle has the larger z stays: 80 on the left against 50 on the right
        // drops RIGHT. Equal values, including two empty lanes at infinity, keep both for the
        // random draw.
        if (left > right) Drop(candidates, Direction::RIGHT);
        if (right > left) Drop(candidates, Direction::LEFT);
    }
    // Behind a car that is stopping the car pulls out without the short look into the side lane.
    if (force || !ahead || !ahead->IsStopping()) {
        const float abort = Settings().abortLaneChangeDistance;
        if (Holds(candidates, Direction::RIGHT) && LaneBlocked(lane + 1, abort)) Drop(candidates, Direction::RIGHT);
        if (Holds(candidates, Direction::LEFT) && LaneBlocked(lane - 1, abort)) Drop(candidates, Direction::LEFT);
    }
    if (candidates.empty()) return;
    const Direction chosen = ListExtensions::GetRandom(candidates);
    car->SetSteeringTarget(chosen == Direction::RIGHT ? lane + 1 : lane - 1);
}

bool CarBrain::CastAlongLane(int lane, float distance, engine::RaycastHit& hit) const {
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 origin(RoadManager::Instance()->GetLanePos(lane), here.y, here.z);
    return engine::Physics::Raycast(origin, engine::VectorMath::Forward(), hit, distance, CarLayerMask());
}

// Infinity makes an empty lane beat one with traffic. For a car its own position counts rather
// than the point the ray struck.
float CarBrain::ObstacleZ(int lane) const {
    engine::RaycastHit hit;
    if (!CastAlongLane(lane, Settings().laneChangeLanePickerRaycastDistance, hit))
        return std::numeric_limits<float>::infinity();
    // Something on the car layer that is no car still stands where it was hit.
    const Car* seen = hit.collider->GetComponentInParent<Car>();
    return seen ? seen->transform()->position().z : hit.point.z;
}

bool CarBrain::LaneBlocked(int lane, float distance) const {
    engine::RaycastHit hit;
    return CastAlongLane(lane, distance, hit);
}

engine::Routine CarBrain::ChangeLaneTimer() {
    // While this is false, unforced attempts still refresh m_frontClear but find no candidates.
    m_allowToChangeLanes = false;
    co_await engine::WaitForSeconds{ZRCore::Random::Range(Settings().minLaneChangeTime, Settings().maxLaneChangeTime)};
    m_allowToChangeLanes = true;
}
