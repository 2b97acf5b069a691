// One physics step of the patrol road: kinematic cars on three lanes, moved by MovePosition, the
// first 20 of each lane casting three sight rays, and the patrol car's 20 long lane rays: 200 rays
// a step however many cars there are, so that the sizes show what a ray costs among more
// colliders. Arguments: the number of cars, and how many levels below the car's root object its
// collider sits (0: on the root, beside the body).

#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"

namespace {
using namespace engine;

constexpr int kCarLayer = 8;
constexpr int kLanes = 3;
constexpr float kLaneWidth = 3.5f;
constexpr float kCarSpacing = 12.0f;
constexpr int kLookingCarsPerLane = 20;
constexpr int kLaneRays = 20;

[[nodiscard]] float LaneX(int lane) { return (static_cast<float>(lane) - 1.0f) * kLaneWidth; }

// A traffic car: drives along its lane and looks ahead of itself, as the game's cars do.
class TrafficCar : public MonoBehaviour {
public:
    float speed = 10.0f;
    bool looksAhead = true;
    int sightHits = 0;

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        const Vector3 position = body->position();
        body->MovePosition(position + Vector3(0.0f, 0.0f, speed * Time::fixedDeltaTime()));
        if (!looksAhead) return;
        const int cars = LayerMask::GetMask("Car");
        for (const float side : {-0.8f, 0.0f, 0.8f}) {
            RaycastHit hit;
            if (Physics::Raycast(position + Vector3(side, 0.5f, 0.0f), {0, 0, 1}, hit, 10.0f, cars)) ++sightHits;
        }
    }
};

// The patrol car's lane rays: from each lane, far ahead.
class LaneScanner : public MonoBehaviour {
protected:
    void FixedUpdate() override {
        const int cars = LayerMask::GetMask("Car");
        for (int i = 0; i < kLaneRays; ++i) {
            RaycastHit hit;
            if (Physics::Raycast({LaneX(i % kLanes), 0.75f, -5.0f}, {0, 0, 1}, hit, 500.0f, cars)) ++hits;
        }
    }

private:
    int hits = 0;
};

// The object that carries the car's collider: the car itself, or the last of `depth` children.
GameObject* ColliderHolder(GameObject* car, int depth) {
    GameObject* holder = car;
    for (int level = 0; level < depth; ++level) {
        GameObject* child = GameObject::Create("Body");
        child->SetLayer(kCarLayer);
        child->transform()->SetParent(holder->transform(), false);
        holder = child;
    }
    return holder;
}

void BuildRoad(int cars, int depth) {
    LayerMask::SetLayerName(kCarLayer, "Car");
    const int carsPerLane = cars / kLanes;
    const int chunks = static_cast<int>(kCarSpacing * static_cast<float>(carsPerLane) / 100.0f) + 6;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        GameObject* road = GameObject::Create("Road");
        road->transform()->SetPosition({0.0f, -0.5f, 50.0f + 100.0f * static_cast<float>(chunk)});
        road->AddComponent<BoxCollider>()->SetSize({kLaneWidth * kLanes + 2.0f, 1.0f, 100.0f});
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int i = 0; i < carsPerLane; ++i) {
            GameObject* car = GameObject::Create("Car");
            car->SetLayer(kCarLayer);
            car->transform()->SetPosition({LaneX(lane), 0.8f, kCarSpacing * static_cast<float>(i)});
            car->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* box = ColliderHolder(car, depth)->AddComponent<BoxCollider>();
            box->SetSize({2.0f, 1.5f, 4.5f});
            box->SetIsTrigger(true);
            auto* driver = car->AddComponent<TrafficCar>();
            driver->speed = 8.0f + 2.0f * static_cast<float>(lane);
            driver->looksAhead = i < kLookingCarsPerLane;
        }
    }
    GameObject::Create("Patrol")->AddComponent<LaneScanner>();
}

void BM_PhysicsStepOfARoadOfCars(benchmark::State& state) {
    Debug::SetConsoleOutput(false);
    EngineOptions options;
    options.frameSeconds = Time::fixedDeltaTime();  // one fixed step a frame
    Engine::Start(options);
    BuildRoad(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::RunFrames(2);  // Start runs and the first steps place everything
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) Engine::RunFrame();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - started;
    Engine::Stop();
    state.counters["us_per_step"] = elapsed.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStepOfARoadOfCars)
    ->ArgNames({"cars", "depth"})
    ->Args({60, 0})
    ->Args({600, 0})
    ->Args({6000, 0})
    ->Args({60, 1})
    ->Args({60, 2})
    ->Args({60, 3})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
