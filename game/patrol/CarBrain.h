#pragma once
// Decides when a car changes lanes. While it may move, it checks every frame whether a car blocks
// the way ahead; then it lists the free neighbouring lanes, prefers the side whose traffic is
// further away, drops a side with a car close ahead in it, and hands one of the remaining sides,
// at random, to the car's steering. After each attempt it waits a random time before it tries
// again on its own; the car can force an attempt. Main thread only.

#include <cstdint>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/physics/RaycastHit.h"

class Car;
class CarSensor;

class CarBrain : public engine::MonoBehaviour {
public:
    // LEFT is the lane with the next lower index, RIGHT the next higher.
    enum class Direction : std::int32_t { FORWARD, LEFT, RIGHT, BACK };

    // Template settings: the sensors of each direction, asked in this order.
    void SetSensors(Direction direction, std::vector<CarSensor*> sensors);
    void SetCar(Car* car) noexcept { m_car = car; }

    // The first car a sensor of that direction sees; -1 keeps each sensor's own sight line.
    [[nodiscard]] Car* IsClear(Direction direction, float forcedDistance) const;
    // One lane-change attempt; forced attempts ignore the lane-change timer.
    void TryChangeLanes(bool force);
    void ForceLaneChange() { TryChangeLanes(true); }

    void AllowMovement(bool allow) noexcept { m_shouldMove = allow; }
    void SetRobberStopLaneChange(bool stop) noexcept { m_robberStopLaneChange = stop; }
    void AllowedDirection(std::vector<Direction> directionsToNotAllow) {
        m_directionsToNotAllow = std::move(directionsToNotAllow);
    }
    void AllowAllDirections() noexcept { m_directionsToNotAllow.clear(); }

    [[nodiscard]] bool ShouldMove() const noexcept { return m_shouldMove; }
    [[nodiscard]] bool RobberStopLaneChange() const noexcept { return m_robberStopLaneChange; }
    [[nodiscard]] bool AllowedToChangeLanes() const noexcept { return m_allowToChangeLanes; }
    [[nodiscard]] bool FrontClear() const noexcept { return m_frontClear; }

protected:
    void Update() override;

private:
    [[nodiscard]] const std::vector<engine::Ref<CarSensor>>* Sensors(Direction direction) const;
    // A ray along the world forward axis from the lane's x, at this brain's height and z.
    [[nodiscard]] bool CastAlongLane(int lane, float distance, engine::RaycastHit& hit) const;
    // z of the first car along the lane from beside this brain, or +infinity.
    [[nodiscard]] float ObstacleZ(int lane) const;
    [[nodiscard]] bool LaneBlocked(int lane, float distance) const;
    engine::Routine ChangeLaneTimer();

    std::vector<engine::Ref<CarSensor>> m_leftSensor;
    std::vector<engine::Ref<CarSensor>> m_rightSensor;
    std::vector<engine::Ref<CarSensor>> m_forwardSensor;
    std::vector<engine::Ref<CarSensor>> m_backSensor;
    engine::Ref<Car> m_car;
    bool m_allowToChangeLanes = true;
    bool m_shouldMove = true;
    bool m_robberStopLaneChange = false;
    bool m_frontClear = false;
    std::vector<Direction> m_directionsToNotAllow;
};
