#pragma once
// What the patrol's road looks like from above in one frame, as a player sees it on the phone's
// screen: the lanes, the cars with their number plates, the patrol car, the scanner's aim and the
// plate it has targeted. x runs across the road, z along it; empty while no patrol is on screen.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class RoadSnapshot {
public:
    // How far the scanner's aim must turn to sit on a plate, in degrees to the right and downward,
    // as a player judges it from the aim's beam and the plate on the phone's screen.
    struct AimMiss {
        float right = 0.0f;
        float down = 0.0f;
        // Where the plate lies from straight ahead along the road, in the same degrees: the beam
        // swings only so far.
        float plateRight = 0.0f;
        float plateDown = 0.0f;
    };
    struct Car {
        float x = 0.0f;
        float z = 0.0f;
        float speed = 0.0f;  // metres a second along the road
        std::string plate{};  // empty for the patrol car
        bool patrol = false;
        bool target = false;   // the scanner's target
        bool scanned = false;  // its plate has been read
        std::optional<AimMiss> aimMiss{};  // while the scanner is shown
    };
    struct Point {
        float x = 0.0f;
        float z = 0.0f;
    };

    RoadSnapshot() = default;
    RoadSnapshot(std::vector<float> lanes, std::vector<Car> cars, std::optional<Point> aim)
        : m_lanes(std::move(lanes)), m_cars(std::move(cars)), m_aim(aim) {}
    [[nodiscard]] static RoadSnapshot Now();

    [[nodiscard]] bool Empty() const noexcept { return m_cars.empty(); }
    [[nodiscard]] const std::vector<float>& Lanes() const noexcept { return m_lanes; }
    [[nodiscard]] const std::vector<Car>& Cars() const noexcept { return m_cars; }
    [[nodiscard]] const Car* Patrol() const;
    // Where the scanner looks, while it is shown.
    [[nodiscard]] const std::optional<Point>& Aim() const noexcept { return m_aim; }

private:
    std::vector<float> m_lanes;
    std::vector<Car> m_cars;
    std::optional<Point> m_aim;
};
