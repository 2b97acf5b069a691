#pragma once
// The patrol scene of a three-lane level over the real game flow, with the game's layers named as
// the game scene names them and traffic cars the test places itself: kinematic bodies on the "Car"
// layer with a trigger box, and brains whose forward, side and back sensors are child objects
// turned that way.

#include <memory>
#include <vector>

#include "game/config/GameplaySettings.h"
#include "game/config/Layers.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarBrain.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/CarSensor.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/RoadTemplates.h"
#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace zrtest {

// Counts the physics steps, so a test can run exactly as many as it needs.
class StepCounter : public engine::MonoBehaviour {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

class TrafficFixture : public GameFlowFixture {
protected:
    static constexpr float SIDE_SIGHT = 3.0f;

    void SetUp() override {
        GameFlowFixture::SetUp();
        Layers::NameProjectLayers();
        for (const char* id : {"C01", "X99", "C02", "C03", "C04", "C05"})
            m_assets.Write(std::string("Levels/") + id + ".json",
                           std::string(R"({"$type": "HalvornLevelData", "clientID": ")") + id +
                               R"(", "amountOfLanes": 3})");
        m_assets.Write("Themes/City.json", R"({"clientID": "City", "laneChunks": [{"lanes": 3, "roads": "CityThree"}],
                           "lightingData": ["Themes/Day"]})");
        m_assets.Write("Themes/CityThree.json",
                       std::string(R"({"roads": [")") + std::string(RoadTemplates::THREE_LANES_STRAIGHT) + R"("]})");
        m_settings = std::make_shared<GameplaySettings>();
        GameplaySettings::SetInstance(m_settings);
        StartFlow();
        BeforePatrolStarts();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        // The spawner's patrol car drives in the start lane, where most tests place their own cars.
        if (!KeepsSpawnedPlayerCar())
            if (PlayerCar* spawned = CarManager::GetCurrentPlayerCar()) {
                CarManager::SetCurrentCar(nullptr);
                engine::Object::DestroyImmediate(spawned->transform()->root()->gameObject());
            }
        m_steps = engine::GameObject::Create("Steps")->AddComponent<StepCounter>();
    }
    void TearDown() override {
        CarManager::SetCurrentCar(nullptr);
        GameplaySettings::SetInstance(nullptr);
        GameFlowFixture::TearDown();
    }

    // Runs once the game managers exist, before the patrol scene starts: the road takes the current
    // player car one frame after it starts.
    virtual void BeforePatrolStarts() {}
    [[nodiscard]] virtual bool KeepsSpawnedPlayerCar() const { return false; }

    [[nodiscard]] static int CarLayer() { return engine::LayerMask::NameToLayer(Layers::CAR); }
    [[nodiscard]] static float LaneX(int lane) { return RoadManager::Instance()->GetLanePos(lane); }

    [[nodiscard]] static std::shared_ptr<DriverData> Driver(int ramsNeeded = 1,
                                                            DriverData::SpecialDrivers kind = DriverData::SpecialDrivers::NONE) {
        auto data = std::make_shared<DriverData>();
        data->minMaxSpeed = {8.0f, 8.0f};
        data->ramsNeeded = ramsNeeded;
        data->specialDriver = kind;
        return data;
    }

    // A car of type T in the lane at z, configured with driver (none: a car without a driver),
    // driving at speed; withBrain adds a brain and its sensors.
    template <typename T = Car>
    T* MakeCar(int lane, float z, std::shared_ptr<DriverData> driver, float speed, bool withBrain = false) {
        return MakeCarAt<T>(LaneX(lane), lane, z, std::move(driver), speed, withBrain);
    }
    // The same at x, which need not be the lane's: before the road is laid there is none.
    template <typename T = Car>
    T* MakeCarAt(float x, int lane, float z, std::shared_ptr<DriverData> driver, float speed, bool withBrain = false) {
        engine::GameObject* object = engine::GameObject::Create("Car");
        object->SetLayer(CarLayer());
        object->transform()->SetPosition({x, 0.8f, z});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({2.0f, 1.5f, 4.5f});
        box->SetIsTrigger(true);
        T* car = object->AddComponent<T>();
        car->SetBody(body);
        car->SetSafeDistance(6.0f, engine::LayerMask::GetMask(Layers::CAR));
        if (withBrain) car->SetBrain(MakeBrain(*car));
        car->ConfigCar(std::move(driver), lane, false);
        car->SetSpeed(speed);
        return car;
    }

    // A box on the car layer that belongs to no car.
    static void MakeObstacle(int lane, float z) {
        engine::GameObject* object = engine::GameObject::Create("Obstacle");
        object->SetLayer(CarLayer());
        object->transform()->SetPosition({LaneX(lane), 0.8f, z});
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.5f, 4.5f});
    }

    // Runs frames until `count` more physics steps have run.
    void RunSteps(int count) const {
        const int target = m_steps->steps + count;
        while (m_steps->steps < target) RunFrames(1);
    }

    std::shared_ptr<GameplaySettings> m_settings;

private:
    static CarSensor* Sensor(Car& car, float yaw, float sight) {
        engine::GameObject* eye = engine::GameObject::Create("Sensor");
        eye->transform()->SetParent(car.transform(), false);
        eye->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        auto* sensor = eye->AddComponent<CarSensor>();
        sensor->SetSight(sight, engine::LayerMask::GetMask(Layers::CAR));
        return sensor;
    }
    static CarBrain* MakeBrain(Car& car) {
        auto* brain = car.gameObject()->AddComponent<CarBrain>();
        brain->SetCar(&car);
        brain->SetSensors(CarBrain::Direction::FORWARD, {Sensor(car, 0.0f, 10.0f)});
        brain->SetSensors(CarBrain::Direction::LEFT, {Sensor(car, -90.0f, SIDE_SIGHT)});
        brain->SetSensors(CarBrain::Direction::RIGHT, {Sensor(car, 90.0f, SIDE_SIGHT)});
        brain->SetSensors(CarBrain::Direction::BACK, {Sensor(car, 180.0f, 10.0f)});
        return brain;
    }

    StepCounter* m_steps = nullptr;
};

}  // namespace zrtest
