/*
 * Traffic flows from the road's chunks through SpawnCar, which takes a driver from the rotation,
 * instantiates a car, places and configures it, and adds it to m_spawnedCars. That list serves the
 * traffic cap, the spacing test, the despawn pass and the event handlers; the player's car is kept
 * apart in s_currentCar. Handlers also leave state behind, such as whether the game has started
 * and a forced speed, which later spawns read to fit in with existing traffic. The road and the
 * player template must be set before Begin.
 */
#include "game/patrol/CarManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/levels/HalvornLevelData.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarBrain.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/MoneyTruck.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/Road.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using ZRCore::Debugging::Debugger;
using Special = DriverData::SpecialDrivers;
using RandomDriverEnum = RandomDriverManager::RandomDriverEnum;

// Null when there is no level manager or the level's data is of another type, which is how the
// class recognises a patrol level. The raw pointer owns nothing, so callers fetch it again for
// each use.
const HalvornLevelData* PatrolLevel() {
    if (!LevelManager::Exist()) return nullptr;
    return dynamic_cast<const HalvornLevelData*>(LevelManager::Instance()->GetLevelData().get());
}

// BuildDriverRotation and SpawnCar use the result without a null check because their callers test
// IsPatrolLevel first, which already needs a level manager.
const LevelManager* Levels() { return LevelManager::Exist() ? LevelManager::Instance() : nullptr; }

std::shared_ptr<ZRFirebase::VornaGameSettings> Backend() { return Zarrow::GetGameSettings(); }

std::shared_ptr<DriverData> RandomDriver(RandomDriverEnum category) {
    return RandomDriverManager::Exist() ? RandomDriverManager::Instance()->GetRandomDriver(category) : nullptr;
}

float CarZ(const Car& car) { return car.transform()->position().z; }

}  // namespace

PlayerCar* CarManager::GetCurrentPlayerCar() { return dynamic_cast<PlayerCar*>(s_currentCar.Get()); }

void CarManager::SetCurrentCar(Car* car) { s_currentCar = car; }

void CarManager::SetRoadManager(RoadManager* roadManager) noexcept { m_roadManager = roadManager; }

// Returns a separate list of the live cars, so a caller's loop stays valid even if m_spawnedCars
// changes meanwhile.
std::vector<Car*> CarManager::SpawnedCars() const {
    std::vector<Car*> cars;
    for (const auto& car : m_spawnedCars)
        if (car) cars.push_back(car.Get());
    return cars;
}

bool CarManager::IsPatrolLevel() { return PatrolLevel() != nullptr; }

// --- Lifecycle -----------------------------------------------------------------------------------

void CarManager::Awake() {
    // The handlers capture this, so each subscription is held in a member and reset in OnDestroy.
    m_forceCarsToSameSpeed = GameplayEvents::ForceCarsToSameSpeedEvent().Subscribe(
        [this](bool force, float speed) { OnForceCarsToSameSpeed(force, speed); });
    m_gameStartedEvent = ZRGameCore::Events::GameCoreEvents::GameStarted().Subscribe([this] { OnGameStarted(); });
    m_clearRoad = GameplayEvents::ClearRoadEvent().Subscribe([this] { OnClearRoad(); });
    m_stopCarsBehindPlayer =
        GameplayEvents::StopCarsBehindPlayer().Subscribe([this](Car* target) { OnStopCarsBehindPlayer(target); });
    m_overrideCars = GameplayEvents::OverrideCars().Subscribe([this](Car* car) { OnOverrideCars(car); });
    m_scannedCar = GameplayEvents::ScannedCar().Subscribe([this](Car* car) { OnScannedCar(car); });
    // Works on the static current car and captures nothing; a level reset puts the player's car
    // back at the origin.
    m_levelResetting = GameManager::LevelResetting().Subscribe([] {
        if (PlayerCar* car = GetCurrentPlayerCar()) car->transform()->SetPosition(engine::Vector3(0.0f));
    });
}

void CarManager::Update() { DespawnFarCars(); }

void CarManager::OnDestroy() {
    m_forceCarsToSameSpeed.Reset();
    m_gameStartedEvent.Reset();
    m_clearRoad.Reset();
    m_stopCarsBehindPlayer.Reset();
    m_levelResetting.Reset();
    m_overrideCars.Reset();
    m_scannedCar.Reset();
    for (const auto& car : m_spawnedCars)
        if (car) engine::Object::Destroy(car->gameObject());
    m_spawnedCars.clear();
}

// --- Start ---------------------------------------------------------------------------------------

void CarManager::Begin() {
    m_spawnedCars.clear();
    m_rotation.SetDrivers({});
    if (!IsPatrolLevel()) return;
    // The rotation must exist before the player is spawned, because SpawnPlayer also fills the
    // first chunks and each car there needs a driver.
    BuildDriverRotation();
    SpawnPlayer();
}

void CarManager::BuildDriverRotation() {
    const HalvornLevelData* level = PatrolLevel();
    const bool moneyTruckLevel = Levels()->isMoneyTruckLevel();
    std::vector<std::shared_ptr<DriverData>> drivers;
    for (const auto& entry : level->drivers) {
        std::shared_ptr<DriverData> driver = entry.Get();
        if (!driver) {
            Debugger::Error("The level's driver " + entry.Path() + " does not load; it is left out.");
            continue;
        }
        // The test looks at the driver listed in the level, before a random category replaces it.
        if (driver->specialDriver == Special::MONEY_TRUCK && !moneyTruckLevel) continue;
        // The draw happens once, while the rotation is built, so a random entry keeps the same
        // driver instead of being drawn again for each car.
        if (driver->randomDriver != RandomDriverEnum::NO_RANDOM) driver = RandomDriver(driver->randomDriver);
        // A random category with nothing to pick gives no driver; the rotation goes on without it.
        if (driver) drivers.push_back(std::move(driver));
    }
    m_rotation.SetDrivers(std::move(drivers));
}

void CarManager::SpawnPlayer() {
    RoadManager* road = m_roadManager.Get();
    engine::GameObject* player = m_playerCarParent ? engine::Object::Instantiate(m_playerCarParent, transform()) : nullptr;
    Car* car = player ? player->GetComponentInChildren<Car>() : nullptr;
    if (!car || !road) {
        Debugger::Error("The patrol scene has no player car template or no road; the patrol has no traffic.");
        // The template may have been instantiated although its car or the road is missing;
        // destroying it leaves no stray object in the scene.
        if (player) engine::Object::Destroy(player);
        return;
    }
    // Set before the chunks are filled, since Place reads the player's height and position for the
    // traffic it puts down.
    s_currentCar = car;
    const int lane = PatrolLevel()->playerStartLane;
    engine::Vector3 position = car->transform()->position();
    position.x = road->GetLanePos(lane);
    if (engine::Rigidbody* body = car->body())
        body->SetPosition(position);
    else
        car->transform()->SetPosition(position);
    // The player's car has no driver data and does not carry the prize key.
    car->ConfigCar(nullptr, lane, false);
    // These chunks were laid before the player existed, so their traffic is added here.
    for (Road* chunk : road->GetChunks()) ChunkSpawned(chunk);
}

// --- Spawning ------------------------------------------------------------------------------------

void CarManager::ChunkSpawned(Road* newRoad) {
    if (!newRoad || !IsPatrolLevel()) return;
    const HalvornLevelData* level = PatrolLevel();
    const auto backend = Backend();
    // Without backend settings the density is 0, so both the attempts and the cap become 0 and no
    // traffic appears.
    const float density = backend ? backend->halvornGameSettings.trafficSettings.trafficDensity : 0.0f;
    // Both numbers are rounded down: a density of 0.5 with 5 cars per chunk and a maximum of 15
    // gives 2 attempts and a cap of 7.
    const int attempts = static_cast<int>(std::floor(density * static_cast<float>(level->carsToSpawnPerChunk)));
    const int cap = static_cast<int>(std::floor(density * static_cast<float>(level->maxCarsAllowedToSpawn)));
    // The cap covers live cars on the whole road, not just this chunk, and is counted again before
    // each attempt because the previous one may have added a car.
    for (int i = 0; i < attempts; ++i)
        if (static_cast<int>(SpawnedCars().size()) < cap) SpawnCar(*newRoad);
}

void CarManager::SpawnCar(const Road& road) {
    std::shared_ptr<DriverData> driver = m_rotation.Next(Levels()->isRobberLevel());
    if (!driver) {
        // Drivers that appear once may have emptied the rotation; dividing by its size would fault.
        Debugger::Error("The level's driver rotation is empty; no car is spawned.");
        return;
    }
    const GameplaySettings& settings = GameplaySettings::Instance();
    // The local shared pointer keeps the driver usable for the rest of this spawn after it has
    // left the rotation.
    if (!driver->CarOverrideName().empty() && settings.removeOverrideCarsOnceUsed) m_rotation.Remove(driver);

    const bool pursuit = ToolManager::HasToolUnlocked(ToolManager::PURSUIT);
    // A flagged robber comes from behind in any case, a flagged runner only once the pursuit tool
    // is unlocked. Otherwise the driver joins the chunk like normal traffic and is not removed
    // from the rotation below.
    const bool fromBehind = driver->speedFromBehind && (driver->specialDriver == Special::ROBBER ||
                                                        (driver->specialDriver == Special::RUNNER && pursuit));
    engine::TemplateRef carTemplate = driver->GetCarModel();
    if (!carTemplate) carTemplate = GetRandomCar();
    engine::GameObject* object = carTemplate ? engine::Object::Instantiate(carTemplate, transform()) : nullptr;
    Car* car = object ? object->GetComponentInChildren<Car>() : nullptr;
    if (!car) {
        Debugger::Error("The car template for a driver has no car; no car is spawned.");
        if (object) engine::Object::Destroy(object);
        return;
    }

    const float speed = ZRCore::Random::Range(driver->minMaxSpeed.x, driver->minMaxSpeed.y);
    // Before the start the drawn speed is handed over as a spawn speed; OnGameStarted later tells
    // the listed cars that the game runs.
    if (m_gameStarted)
        car->SetSpeed(speed);
    else
        car->SetSpawnSpeed(speed);

    // A driver that enters from behind appears once.
    if (fromBehind) m_rotation.Remove(driver);
    // The car joins m_spawnedCars only further down, so the search for a free z cannot mistake it
    // for an obstacle to itself.
    const int lane = Place(*car, road, fromBehind);
    const bool hasKey = m_prizeKey.Take(Levels()->isPrizeKeyLevel(), *driver);
    HookMoneyTruck(*car);
    // Read into a local now because the next statement moves the driver away; driver must not be
    // used after that.
    const bool robber = fromBehind && driver->specialDriver == Special::ROBBER;
    car->ConfigCar(std::move(driver), lane, hasKey);
    // A car spawned while all traffic is held to one speed has to take that speed as well.
    if (m_forceAllCarSpeeds) car->ForceSpeedToMatchPlayer(true, m_storedSpeed);
    // Runs after the general speed settings, so the robber's chase speed is applied last.
    if (robber) PrepareRobber(*car);
    m_spawnedCars.emplace_back(car);
    // Reached only when a car was spawned; the early returns above leave this call out.
    m_rotation.Advance();
}

// A chase car starts CHASE_CAR_SPAWN_DISTANCE behind the player, so with the player at z 500 it
// starts at 490, without a search for free space. Other cars draw a z within the chunk and move
// forward until it is free.
int CarManager::Place(Car& car, const Road& road, bool fromBehind) const {
    const auto [lane, laneX] = m_roadManager ? m_roadManager->GetRandomLane() : std::pair<int, float>{0, 0.0f};
    const PlayerCar* player = GetCurrentPlayerCar();
    // Behind the live patrol car: a car placed by the template's own z would land far behind a
    // patrol that has driven on, and be removed at once.
    const float z = fromBehind ? (player ? CarZ(*player) : 0.0f) - CHASE_CAR_SPAWN_DISTANCE
                               : FreeZ(ZRCore::Random::Range(road.GetStartPos().z, road.GetEndPos().z));
    // The random sideways offset shifts the car within its lane; the returned lane index is
    // unaffected.
    const engine::Vector2 offset = GameplaySettings::Instance().laneChangeOffsetMinMax;
    const engine::Vector3 position(laneX + ZRCore::Random::Range(offset.x, offset.y),
                                   player ? player->transform()->position().y : 0.0f, z);
    if (engine::Rigidbody* body = car.body()) body->SetPosition(position);
    // The transform is set even when there is a body, because CarZ reads the transform and the
    // spacing test for the next car in this chunk depends on it.
    car.transform()->SetPosition(position);
    return lane;
}

void CarManager::HookMoneyTruck(Car& car) {
    auto* truck = car.GetComponent<MoneyTruck>();
    if (!truck) return;
    // The callback holds a Ref rather than a plain pointer, so a truck that outlives this manager
    // destroys its own object instead of calling into a destroyed manager.
    const engine::Ref<CarManager> self(this);
    truck->SetRemover([self](MoneyTruck& removed) {
        if (CarManager* manager = self.Get())
            manager->ClearMoneyCar(removed.GetComponent<Car>());
        else
            engine::Object::Destroy(removed.gameObject());
    });
}

// With cars at 100 and 115, a start of 100 tries 100, 110 and 120, which all lie within 10 of a
// car, and returns 130. If all eleven candidates are taken the result is 210. The search does not
// stop at the chunk's end, so the car may stand beyond it.
float CarManager::FreeZ(float z) const {
    for (int step = 0; step <= SAFE_BREAK; ++step) {
        const float candidate = z + static_cast<float>(step) * SAFE_DIST;
        if (!ZPosContainsCar(candidate)) return candidate;
    }
    // Every candidate is taken: the car goes one step further, untested.
    return z + static_cast<float>(SAFE_BREAK + 1) * SAFE_DIST;
}

// Lanes are ignored: a car in any lane blocks the z. The player's car is not in the list and so
// does not count.
bool CarManager::ZPosContainsCar(float zPos) const {
    return std::any_of(m_spawnedCars.begin(), m_spawnedCars.end(),
                       [zPos](const engine::Ref<Car>& car) { return car && std::abs(CarZ(*car) - zPos) <= SAFE_DIST; });
}

void CarManager::PrepareRobber(Car& car) const {
    car.TryToEscape(false);
    car.MarkAsChase(true);
    car.SetAsRobber(true);
    // This stops the lane changes the player's brain starts by itself; forced ones still go
    // through, since only its Update reads the flag.
    if (Car* player = s_currentCar.Get())
        if (CarBrain* brain = player->Brain()) brain->SetRobberStopLaneChange(true);
    // Replaces the random speed from SpawnCar. Once the game runs, the speed comes from the
    // backend settings and is 0 without them; before that the local start speed is used.
    if (m_gameStarted) {
        const auto backend = Backend();
        car.SetSpeed(backend ? backend->halvornGameSettings.chaseSettings.suspectChaseSpeed : 0.0f);
    } else {
        car.SetSpawnSpeed(GameplaySettings::Instance().chaseCarStartSpeed);
    }
}

engine::TemplateRef CarManager::GetRandomCar() {
    // The index must stay below the array's size, so this relies on the integer Range leaving out
    // its upper bound.
    const auto name = CAR_NAMES[static_cast<std::size_t>(ZRCore::Random::Range(0, static_cast<int>(CAR_NAMES.size())))];
    return engine::Resources::Load<engine::Template>(std::string(CARS_PATH) + std::string(name));
}

// --- Removal -------------------------------------------------------------------------------------

void CarManager::DespawnFarCars() {
    const Car* player = s_currentCar.Get();
    if (!player) return;
    const float playerZ = CarZ(*player);
    const Car* stored = HandOverManager::Exist() ? HandOverManager::Instance()->StoredCar() : nullptr;
    // Walking from the back keeps the loop valid while erasing: erase returns the position after
    // the removed car, and the next decrement lands on the one not yet visited.
    for (auto it = m_spawnedCars.end(); it != m_spawnedCars.begin();) {
        --it;
        Car* car = it->Get();
        // Cars destroyed elsewhere leave the list too, so counts and searches see live cars only.
        if (!car) {
            it = m_spawnedCars.erase(it);
            continue;
        }
        const float z = CarZ(*car);
        // With the player at z 1000, cars from 900 to 1600 stay, both ends included. The stored
        // car stays at any distance because the hand-over still refers to it.
        if (car == stored || (z >= playerZ - DESPAWN_DISTANCE && z <= playerZ + DESPAWN_DISTANCE_FORWARD)) continue;
        engine::Object::Destroy(car->gameObject());
        it = m_spawnedCars.erase(it);
    }
}

void CarManager::ClearUsedCars() {
    if (!HandOverManager::Exist()) return;
    HandOverManager* handOver = HandOverManager::Instance();
    if (Car* stored = handOver->StoredCar()) {
        // The list entry is removed first, while the car still exists to be compared with.
        std::erase(m_spawnedCars, engine::Ref<Car>(stored));
        engine::Object::Destroy(stored->gameObject());
    }
    handOver->StoreCar(nullptr);
}

void CarManager::ClearMoneyCar(Car* car) {
    // The truck's remover passes whatever its Car lookup finds, which may be null.
    if (!car) return;
    std::erase(m_spawnedCars, engine::Ref<Car>(car));
    engine::Object::Destroy(car->gameObject());
}

// --- Events --------------------------------------------------------------------------------------

void CarManager::OnForceCarsToSameSpeed(bool force, float speed) {
    for (Car* car : SpawnedCars()) car->ForceSpeedToMatchPlayer(force, speed);
    // The player's car is not among the spawned cars and needs its own call.
    if (Car* player = s_currentCar.Get()) player->ForceSpeedToMatchPlayer(force, speed);
    // Kept for cars spawned later; a release is stored too, so new cars then run at their own
    // speed.
    m_forceAllCarSpeeds = force;
    m_storedSpeed = speed;
}

void CarManager::OnGameStarted() {
    m_gameStarted = true;
    for (Car* car : SpawnedCars()) car->OnGameStarted();
}

void CarManager::OnClearRoad() {
    Car* stored = HandOverManager::Exist() ? HandOverManager::Instance()->StoredCar() : nullptr;
    if (!stored) {
        Debugger::Error("The road is cleared around a stopped suspect, but no car is stored; nothing changes.");
        return;
    }
    // The stored car's z splits the traffic. With it at 200, a car at 200 or less stops at once,
    // while one at 250 driving at 20 is sped up to 24 and stopped after the wait.
    const float storedZ = CarZ(*stored);
    // Held as Refs because a car may be despawned during the wait.
    std::vector<engine::Ref<Car>> carsAhead;
    for (Car* car : SpawnedCars()) {
        if (car == stored) continue;
        if (storedZ >= CarZ(*car)) {
            car->SetSpeed(0.0f);
            continue;
        }
        car->ChangeSpeed(car->GetCurrentSpeed() * SPEED_CLEARMULTIPLE, true);
        carsAhead.emplace_back(car);
    }
    StartCoroutine(StopCarsAhead(std::move(carsAhead)));
}

// The list is taken by value so that it lives in the coroutine and survives the wait after
// OnClearRoad has returned.
engine::Routine CarManager::StopCarsAhead(std::vector<engine::Ref<Car>> carsAhead) {
    co_await engine::WaitForSeconds{TIME_WAITFORSLOWDOWN};
    for (const auto& car : carsAhead)
        if (car) car->SetSpeed(0.0f);
}

void CarManager::OnStopCarsBehindPlayer(Car* targetCar) {
    const Car* player = s_currentCar.Get();
    if (!player) return;
    const float playerZ = CarZ(*player);
    // The target car is spared, and cars ahead of the player drive on.
    for (Car* car : SpawnedCars())
        if (car != targetCar && car != player && CarZ(*car) <= playerZ) car->ForceSpeedToMatchPlayer(true, 0.0f);
    // Cars spawned from now on are no longer held to the stored speed.
    m_forceAllCarSpeeds = false;
}

void CarManager::OnOverrideCars(Car* carToReplace) {
    Debugger::Log("Replacing driver", SharedSystems::GAME_CORE);
    if (!carToReplace) return;
    // The rotation is asked first; a random good driver is the fallback when it offers none.
    std::shared_ptr<DriverData> candidate =
        m_rotation.OverrideCandidate(GameplaySettings::Instance().removeOverrideCarsOnceUsed);
    if (!candidate) {
        Debugger::Log("Can not find a driver to use, using random", SharedSystems::GAME_CORE);
        candidate = RandomDriver(RandomDriverEnum::GOOD);
    }
    if (!candidate) return;  // no random good driver either: the car keeps its driver
    // The candidate drives one car only.
    for (Car* car : SpawnedCars())
        if (car->driverData() == candidate) car->OverrideCar(RandomDriver(RandomDriverEnum::GOOD));
    // Must follow the loop above: that loop takes the candidate from every car that has it, so in
    // the other order it could take it from this car again.
    carToReplace->OverrideCar(candidate);
    // Sent last, so listeners find the new driver already in place.
    GameplayEvents::SendCarOverridden(carToReplace);
}

void CarManager::OnScannedCar(Car* scannedCar) {
    if (scannedCar) m_rotation.MarkScanned(scannedCar->driverData());
}
