// The traffic spawner in the patrol scene of a three-lane level: its player car, the cars it puts
// on the road's chunks, what it removes, and its answers to the events that act on all traffic.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/Road.h"
#include "game/patrol/RoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

using engine::Vector3;

// Levels listing `drivers` (asset paths under "Drivers/T/"), with no traffic density until a test
// sets one, so that the test decides which chunk gets cars.
class CarManagerTest : public zrtest::TrafficFixture {
protected:
    // Writes the drivers and levels before the patrol starts, since it reads them from these
    // files. A has no crimes and B has one, which is what the override test tells them apart by.
    void BeforePatrolStarts() override {
        WriteDriver("A", "");
        WriteDriver("B", R"("crimes": [{"crimeType": 2}])");
        WriteDriver("Robber", R"("specialDriver": 3, "speedFromBehind": true, "minMaxSpeed": {"x": 20, "y": 20})");
        std::string list;
        // The comma goes before each entry but the first, so no drivers at all still gives a valid
        // empty array.
        for (const char* id : Drivers()) list += std::string(list.empty() ? "" : ", ") + "\"Drivers/T/" + id + "\"";
        // The same content goes under each id, so the tests see the same drivers and limits
        // whichever of these levels is loaded.
        for (const char* id : {"C01", "X99", "C02", "C03", "C04", "C05"})
            m_assets.Write(std::string("Levels/") + id + ".json",
                           std::string(R"({"$type": "HalvornLevelData", "clientID": ")") + id +
                               R"(", "amountOfLanes": 3, "carsToSpawnPerChunk": 5, "maxCarsAllowedToSpawn": 10, "drivers": [)" +
                               list + "]}");
        // Zero during the start, so the chunks laid then bring no traffic and SpawnedCars is empty
        // when a test begins.
        SetDensity(0.0f);
    }
    // The tests here measure from the player car that the spawner itself made, so the fixture must
    // leave it in place.
    [[nodiscard]] bool KeepsSpawnedPlayerCar() const override { return true; }
    // The level's rotation in order. A repeated id stays a separate entry, so this list gives
    // three drivers. Subclasses replace it to change the rotation.
    [[nodiscard]] virtual std::vector<const char*> Drivers() const { return {"A", "B", "A"}; }

    // `members` is raw JSON without a leading comma, which is added here when there is something
    // to add. The equal speed bounds of 8 leave no random spread.
    void WriteDriver(const std::string& id, const std::string& members) const {
        m_assets.Write("Drivers/T/" + id + ".json", R"({"clientID": "Drivers/T/)" + id +
                                                        R"(", "minMaxSpeed": {"x": 8, "y": 8})" +
                                                        (members.empty() ? "" : ", " + members) + "}");
    }
    // Changes the shared game settings, so it applies to chunks handed over afterwards and not to
    // cars already on the road.
    static void SetDensity(float density) {
        Zarrow::GetGameSettings()->halvornGameSettings.trafficSettings.trafficDensity = density;
    }
    [[nodiscard]] static CarManager& Manager() { return *engine::Object::FindObjectOfType<CarManager>(); }
    [[nodiscard]] static std::vector<Road*> Chunks() { return RoadManager::Instance()->GetChunks(); }
    // Hands the chunk to the spawner and returns how many cars that added. The subtraction is
    // unsigned, so it relies on the call not removing cars.
    [[nodiscard]] static std::size_t SpawnOn(Road* chunk) {
        const std::size_t before = Manager().SpawnedCars().size();
        Manager().ChunkSpawned(chunk);
        return Manager().SpawnedCars().size() - before;
    }
    // Moves the car along the road through its body and keeps x and y, so it stays in its lane.
    static void PlaceAt(Car& car, float z) {
        Vector3 position = car.body()->position();
        position.z = z;
        car.body()->SetPosition(position);
    }
    [[nodiscard]] static float PlayerZ() { return CarManager::GetCurrentPlayerCar()->transform()->position().z; }
};

TEST_F(CarManagerTest, BeginSpawnsThePlayerCarInItsStartLaneAndTheRotationWithoutItsFirstDriverOnOrdinaryLevels) {
    PlayerCar* player = CarManager::GetCurrentPlayerCar();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->transform()->parent(), nullptr);  // the car sits on a child of its template
    EXPECT_EQ(player->GetCurrentLane(), 1);
    EXPECT_FLOAT_EQ(player->transform()->position().x, LaneX(1));
    EXPECT_EQ(Manager().Drivers().size(), 3u);
    EXPECT_TRUE(Manager().SpawnedCars().empty());  // no density, no traffic

    // Raised after the start, so the cars counted below all come from this one chunk.
    SetDensity(1.0f);
    ASSERT_EQ(SpawnOn(Chunks().front()), 5u);
    std::string ids;
    // Drops the 10 characters of "Drivers/T/", leaving the short id.
    for (const Car* car : Manager().SpawnedCars()) ids += car->driverData()->clientID.substr(10) + " ";
    // The list is A, B, A. Without entry 0 the turn runs over B, A and gives B A B A B; with it
    // the order would have been A B A A B.
    EXPECT_EQ(ids, "B A B A B ");  // entry 0 is kept for robber levels
}

struct DensityCase {
    const char* name;
    float density;
    // Cars expected on the first, second and third chunk.
    std::vector<std::size_t> perChunk;
};

class CarManagerDensityTest : public CarManagerTest, public testing::WithParamInterface<DensityCase> {};

// Density scales the level's cap of 10 as well as the 5 per chunk. At 0.5 a chunk gets floor(2.5)
// = 2 and the total stops at 5, so the third chunk gets 5 - 4 = 1. At 1.0 two chunks use up all 10
// and the third gets none.
TEST_P(CarManagerDensityTest, EachChunkGetsTheFloorOfDensityTimesItsCountUpToTheCap) {
    SetDensity(GetParam().density);
    std::vector<std::size_t> spawned;
    for (Road* chunk : Chunks()) spawned.push_back(SpawnOn(chunk));
    // The expectations cover three chunks; whatever the road has beyond those is cut off.
    spawned.resize(3);
    EXPECT_EQ(spawned, GetParam().perChunk);
}

INSTANTIATE_TEST_SUITE_P(Cases, CarManagerDensityTest,
                         testing::Values(DensityCase{"Full", 1.0f, {5, 5, 0}}, DensityCase{"Half", 0.5f, {2, 2, 1}},
                                         DensityCase{"None", 0.0f, {0, 0, 0}}),
                         [](const testing::TestParamInfo<DensityCase>& info) { return std::string(info.param.name); });

TEST_F(CarManagerTest, NewCarsKeepTheirDistanceFromEveryOtherCar) {
    SetDensity(1.0f);
    for (Road* chunk : Chunks()) Manager().ChunkSpawned(chunk);
    const std::vector<Car*> cars = Manager().SpawnedCars();
    // Compares each pair once. The distance is taken along the road regardless of lane, so cars
    // side by side would fail as well.
    for (std::size_t i = 0; i < cars.size(); ++i)
        for (std::size_t j = i + 1; j < cars.size(); ++j)
            EXPECT_GT(std::abs(cars[i]->transform()->position().z - cars[j]->transform()->position().z),
                      CarManager::SAFE_DIST);
}

TEST_F(CarManagerTest, ACarSpawnedWhileSpeedsAreForcedTakesTheForcedSpeed) {
    SetDensity(0.2f);  // one car per chunk
    // Sent before the car exists, so the spawner has to remember the forced speed. The driver's
    // own speed would be 8.
    GameplayEvents::SendForceCarsToSameSpeed(true, 3.0f);
    ASSERT_EQ(SpawnOn(Chunks().front()), 1u);
    const Car* car = Manager().SpawnedCars().front();
    EXPECT_FLOAT_EQ(car->GetCurrentSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(car->GetTargetSpeed(), 3.0f);
}

TEST_F(CarManagerTest, CarsFarBehindOrAheadAreRemovedButNotTheStoredCar) {
    SetDensity(0.6f);  // three cars on the chunk
    ASSERT_EQ(SpawnOn(Chunks().front()), 3u);
    std::vector<Car*> cars = Manager().SpawnedCars();
    // Two cars lie 5 beyond the limit behind and the limit ahead. The third is also far behind,
    // but being stored keeps it.
    PlaceAt(*cars[0], PlayerZ() - CarManager::DESPAWN_DISTANCE - 5.0f);
    PlaceAt(*cars[1], PlayerZ() + CarManager::DESPAWN_DISTANCE_FORWARD + 5.0f);
    PlaceAt(*cars[2], PlayerZ() - 300.0f);
    // Must come before the frame below, in which the far cars are removed.
    HandOverManager::Instance()->StoreCar(cars[2]);
    RunFrames(1);
    EXPECT_EQ(Manager().SpawnedCars(), std::vector<Car*>{cars[2]});
}

TEST_F(CarManagerTest, ClearingTheRoadStopsTheCarsBehindAtOnceAndTheCarsAheadAfterTheirSpurt) {
    SetDensity(0.6f);
    ASSERT_EQ(SpawnOn(Chunks().front()), 3u);
    std::vector<Car*> cars = Manager().SpawnedCars();
    // One common speed, so that each difference below comes from the event.
    for (Car* car : cars) car->SetSpeed(10.0f);
    PlaceAt(*cars[0], 20.0f);
    PlaceAt(*cars[1], 40.0f);
    PlaceAt(*cars[2], 60.0f);
    // The stored car at 40 is the dividing line, not the player: the car at 20 counts as behind
    // and the one at 60 as ahead.
    HandOverManager::Instance()->StoreCar(cars[1]);

    GameplayEvents::SendClearRoadEvent();
    EXPECT_FLOAT_EQ(cars[0]->GetCurrentSpeed(), 0.0f);
    // The stored car itself keeps its speed of 10.
    EXPECT_FLOAT_EQ(cars[1]->GetTargetSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(cars[2]->GetTargetSpeed(), 10.0f * CarManager::SPEED_CLEARMULTIPLE);
    // The car ahead first gets a raised target speed to pull away and is stopped when this time is
    // over; 0.1 s is margin.
    RunFor(CarManager::TIME_WAITFORSLOWDOWN + 0.1f);
    EXPECT_FLOAT_EQ(cars[2]->GetCurrentSpeed(), 0.0f);
}

TEST_F(CarManagerTest, ClearingTheRoadWithoutAStoredCarChangesNothingAndLogs) {
    SetDensity(0.2f);
    ASSERT_EQ(SpawnOn(Chunks().front()), 1u);
    Car* car = Manager().SpawnedCars().front();
    car->SetSpeed(10.0f);
    // With no car stored there is no line between behind and ahead, so no car is touched and the
    // event leaves a log entry.
    GameplayEvents::SendClearRoadEvent();
    EXPECT_FLOAT_EQ(car->GetCurrentSpeed(), 10.0f);
    EXPECT_TRUE(m_sdkLog.Contains("no car is stored"));
}

TEST_F(CarManagerTest, StoppingTheCarsBehindLeavesTheTargetAndTheCarsAhead) {
    SetDensity(0.6f);
    ASSERT_EQ(SpawnOn(Chunks().front()), 3u);
    std::vector<Car*> cars = Manager().SpawnedCars();
    for (Car* car : cars) car->SetSpeed(10.0f);
    PlaceAt(*cars[0], PlayerZ() - 20.0f);
    // The target is also behind the player, so its position alone would have it stopped; being
    // passed in the event exempts it.
    PlaceAt(*cars[1], PlayerZ() - 40.0f);
    PlaceAt(*cars[2], PlayerZ() + 20.0f);
    GameplayEvents::SendStopCarsBehindPlayer(cars[1]);
    EXPECT_FLOAT_EQ(cars[0]->GetCurrentSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(cars[1]->GetCurrentSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(cars[2]->GetCurrentSpeed(), 10.0f);
}

TEST_F(CarManagerTest, AnOverriddenCarTakesTheRotationsBadDriverAndTellsTheGame) {
    SetDensity(0.4f);
    ASSERT_EQ(SpawnOn(Chunks().front()), 2u);
    // The rotation starts at entry 1, so the second car spawned has driver A, the one without
    // crimes.
    Car* good = Manager().SpawnedCars()[1];  // B, then A
    ASSERT_EQ(good->driverData()->clientID, "Drivers/T/A");
    Car* overridden = nullptr;
    const ZRCore::Subscription seen = GameplayEvents::CarOverridden().Subscribe([&](Car* car) { overridden = car; });
    // The same Car object stays on the road and receives other driver data, so pointers to it
    // remain valid, as the comparison below shows.
    GameplayEvents::SendOverrideCars(good);
    EXPECT_EQ(good->driverData()->clientID, "Drivers/T/B");
    EXPECT_EQ(overridden, good);
}

class CarManagerEmptyRotationTest : public CarManagerTest {
protected:
    [[nodiscard]] std::vector<const char*> Drivers() const override { return {}; }
};

TEST_F(CarManagerEmptyRotationTest, AnEmptyRotationSpawnsNothingAndLogs) {
    // At full density the chunk would get 5 cars, so the 0 below comes from the empty rotation and
    // not from the density.
    SetDensity(1.0f);
    EXPECT_EQ(SpawnOn(Chunks().front()), 0u);
    EXPECT_TRUE(m_sdkLog.Contains("driver rotation is empty"));
}

class CarManagerRobberTest : public CarManagerTest {
protected:
    // The robber is entry 1 because entry 0 is skipped on ordinary levels, which makes it the
    // first to be spawned.
    [[nodiscard]] std::vector<const char*> Drivers() const override { return {"A", "Robber", "B"}; }
};

TEST_F(CarManagerRobberTest, ARobberFromBehindEntersBehindThePatrolCarAsAChaseCarAndOnlyOnce) {
    SetDensity(0.2f);
    // Moved forward so that the expected place follows from the patrol car, at 150 minus the chase
    // distance, and not from the chunk that triggered the spawn.
    PlaceAt(*CarManager::GetCurrentPlayerCar(), 150.0f);
    ASSERT_EQ(SpawnOn(Chunks().front()), 1u);
    const Car* robber = Manager().SpawnedCars().front();
    EXPECT_FLOAT_EQ(robber->transform()->position().z, 150.0f - CarManager::CHASE_CAR_SPAWN_DISTANCE);
    EXPECT_TRUE(robber->chaseCar());
    // Three drivers were listed; the robber leaves the rotation on entering, so later chunks have
    // just the other two to draw on.
    EXPECT_EQ(Manager().Drivers().size(), 2u);
}

}  // namespace
