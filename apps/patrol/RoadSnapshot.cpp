/*
 * Copies one frame of the live road into plain values that can be read without touching the
 * engine's objects again. Now() takes the lanes first, then the patrol car, the other cars and
 * last the aim, and returns early with what it has when an object it needs is absent. Seen() and
 * MissOf() build the record of one car, measuring the scanner's aim and the car's plate as angles
 * that can be subtracted.
 */
#include "RoadSnapshot.h"

#include <algorithm>
#include <cmath>

#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"

namespace {
// The child of the scanner that a player sees as its aim.
constexpr const char* SCANNER_BOX = "ScannerBox";

// A direction's turn to the right of the road's forward axis and its tilt below the horizon, in degrees.
engine::Vector2 TurnAndTilt(const engine::Vector3& direction) {
    // Measuring the tilt against the length along the ground keeps it between -90 and 90 whatever
    // the turn: (1, -1, 1) has 1.41 across, so it turns 45 degrees right and tilts about 35 down.
    const float across = std::hypot(direction.x, direction.z);
    return {std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg,
            std::atan2(-direction.y, across) * engine::Mathf::Rad2Deg};
}

RoadSnapshot::AimMiss MissOf(const ScannerController& scanner, const NumberPlate& plate) {
    const engine::Vector2 aim = TurnAndTilt(scanner.AimDirection());
    const engine::Vector2 toPlate = TurnAndTilt(plate.transform()->position() - scanner.transform()->position());
    // The turn can cross the seam at 180 degrees, so it takes the shorter way round: from 170 to
    // -170 is 20, not -340. The tilt has no seam and is simply subtracted.
    return {.right = engine::Mathf::DeltaAngle(aim.x, toPlate.x),
            .down = toPlate.y - aim.y,
            .plateRight = toPlate.x,
            .plateDown = toPlate.y};
}

// The scanner's target stays outlined while the patrol car follows it with the scanner faded out.
RoadSnapshot::Car Seen(const ::Car& car, const ScannerController& scanner, bool scannerShown) {
    const engine::Vector3 position = car.transform()->position();
    const Driver* driver = car.CarDriver();
    const NumberPlate* target = scanner.TargetNumberPlate();
    RoadSnapshot::Car seen{.x = position.x,
                           .z = position.z,
                           .speed = car.Speed(),
                           .plate = driver ? driver->numberPlate() : std::string()};
    // Matched through the driver. Without the null check on it, a target plate with no driver
    // would match every car that has none.
    seen.target = target && driver && target->driver() == driver;
    if (const NumberPlate* plate = car.Plate()) {
        seen.scanned = plate->HasBeenScanned();
        if (scannerShown) seen.aimMiss = MissOf(scanner, *plate);
    }
    return seen;
}
}  // namespace

RoadSnapshot RoadSnapshot::Now() {
    RoadSnapshot snapshot;
    // Found, never made: the singleton's Instance() would build a road the game did not ask for.
    const RoadManager* road = engine::Object::FindObjectOfType<RoadManager>();
    PlayerCar* patrol = CarManager::GetCurrentPlayerCar();
    if (!road || !road->CarManagerRef() || !patrol) return snapshot;
    for (int lane = 0; lane < road->NumberOfLanes(); ++lane) snapshot.m_lanes.push_back(road->GetLanePos(lane));

    const ScannerController* scanner = patrol->Scanner();
    // The lanes are already filled here but no car is, so Empty() still holds for a snapshot
    // without a scanner.
    if (!scanner) return snapshot;
    const bool scannerShown = !scanner->IsFadedOut();
    const engine::Vector3 patrolPosition = patrol->transform()->position();
    snapshot.m_cars.push_back({.x = patrolPosition.x, .z = patrolPosition.z, .speed = patrol->Speed(), .patrol = true});
    // The patrol car was added above with its own flag; a second record of it would look like
    // ordinary traffic.
    for (const ::Car* car : road->CarManagerRef()->SpawnedCars())
        if (car != patrol) snapshot.m_cars.push_back(Seen(*car, *scanner, scannerShown));

    if (scannerShown) {
        if (const engine::Transform* box = scanner->transform()->Find(SCANNER_BOX)) {
            const engine::Vector3 aim = box->position();
            snapshot.m_aim = Point{aim.x, aim.z};
        }
    }
    return snapshot;
}

const RoadSnapshot::Car* RoadSnapshot::Patrol() const {
    // The pointer leads into m_cars, so it is good only while this snapshot lives.
    const auto patrol = std::ranges::find_if(m_cars, [](const Car& car) { return car.patrol; });
    return patrol == m_cars.end() ? nullptr : &*patrol;
}
