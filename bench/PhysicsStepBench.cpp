// One physics step of the patrol road: 60 kinematic cars on three lanes, moved by MovePosition,
// each casting its sight rays, and the patrol car's long lane rays: 200 rays a step.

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
constexpr int kCarsPerLane = 20;
constexpr float kLaneWidth = 3.5f;
constexpr int kSightRaysPerCar = 3;
constexpr int kLaneRays = 200 - kLanes * kCarsPerLane * kSightRaysPerCar;

[[nodiscard]] float LaneX(int lane) { return (static_cast<float>(lane) - 1.0f) * kLaneWidth; }

// A traffic car: drives along its lane and looks ahead of itself, as the game's cars do.
class TrafficCar : public MonoBehaviour {
public:
    float speed = 10.0f;
    int sightHits = 0;

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        const Vector3 position = body->position();
        body->MovePosition(position + Vector3(0.0f, 0.0f, speed * Time::fixedDeltaTime()));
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

void BuildRoad() {
    LayerMask::SetLayerName(kCarLayer, "Car");
    for (int chunk = 0; chunk < 6; ++chunk) {
        GameObject* road = GameObject::Create("Road");
        road->transform()->SetPosition({0.0f, -0.5f, 50.0f + 100.0f * static_cast<float>(chunk)});
        road->AddComponent<BoxCollider>()->SetSize({kLaneWidth * kLanes + 2.0f, 1.0f, 100.0f});
    }
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int i = 0; i < kCarsPerLane; ++i) {
            GameObject* car = GameObject::Create("Car");
            car->SetLayer(kCarLayer);
            car->transform()->SetPosition({LaneX(lane), 0.8f, 12.0f * static_cast<float>(i)});
            car->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* box = car->AddComponent<BoxCollider>();
            box->SetSize({2.0f, 1.5f, 4.5f});
            box->SetIsTrigger(true);
            car->AddComponent<TrafficCar>()->speed = 8.0f + 2.0f * static_cast<float>(lane);
        }
    }
    GameObject::Create("Patrol")->AddComponent<LaneScanner>();
}

void BM_PhysicsStepOfARoadOfCars(benchmark::State& state) {
    Debug::SetConsoleOutput(false);
    EngineOptions options;
    options.frameSeconds = Time::fixedDeltaTime();  // one fixed step a frame
    Engine::Start(options);
    BuildRoad();
    Engine::RunFrames(2);  // Start runs and the first steps place everything
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) Engine::RunFrame();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - started;
    Engine::Stop();
    state.counters["us_per_step"] = elapsed.count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStepOfARoadOfCars)->Unit(benchmark::kMicrosecond);

}  // namespace
