#include "RoadSnapshot.h"

#include <algorithm>

#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
// The child of the scanner that a player sees as its aim.
constexpr const char* SCANNER_BOX = "ScannerBox";

RoadSnapshot::Car Seen(const ::Car& car, const NumberPlate* target) {
    const engine::Vector3 position = car.transform()->position();
    const Driver* driver = car.CarDriver();
    const bool targeted = target && driver && target->driver() == driver;
    return {position.x, position.z, driver ? driver->numberPlate() : std::string(), false, targeted};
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
    const NumberPlate* target = scanner ? scanner->TargetNumberPlate() : nullptr;
    const engine::Vector3 patrolPosition = patrol->transform()->position();
    snapshot.m_cars.push_back({patrolPosition.x, patrolPosition.z, {}, true, false});
    for (const ::Car* car : road->CarManagerRef()->SpawnedCars())
        if (car != patrol) snapshot.m_cars.push_back(Seen(*car, target));

    if (scanner && !scanner->IsFadedOut()) {
        if (const engine::Transform* box = scanner->transform()->Find(SCANNER_BOX)) {
            const engine::Vector3 aim = box->position();
            snapshot.m_aim = Point{aim.x, aim.z};
        }
    }
    return snapshot;
}

const RoadSnapshot::Car* RoadSnapshot::Patrol() const {
    const auto patrol = std::ranges::find_if(m_cars, [](const Car& car) { return car.patrol; });
    return patrol == m_cars.end() ? nullptr : &*patrol;
}
