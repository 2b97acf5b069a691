// A patrol frame at full traffic: the patrol scene of a three-lane level over the real game flow,
// with the road, the patrol car and 60 traffic cars with their brains and sensors, every one of
// them casting its safe-distance ray each physics step and its forward sensor each frame. Until
// the spawner exists the cars are placed directly, and a car that falls 100 behind the patrol car
// is put back 300 ahead of it in a random lane, as the spawner's despawn and respawn would keep
// the traffic. The patrol car raises the world shift past z = 750 as it does while patrolling.

#include <chrono>

#include <benchmark/benchmark.h>

#include "game/events/GameplayEvents.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

constexpr int kCars = 60;
constexpr int kLanes = 3;
constexpr float kSpacing = 12.0f;
constexpr float kPatrolSpeed = 10.0f;
constexpr float kBehind = 100.0f;
constexpr float kRespawnAhead = 300.0f;
constexpr float kWorldShift = 750.0f;

// What the spawner and the patrol car would do each frame around the traffic.
class TrafficKeeper : public engine::MonoBehaviour {
public:
    PlayerCar* player = nullptr;
    std::vector<Car*> cars;

protected:
    void Update() override {
        const float z = player->transform()->position().z;
        for (Car* car : cars) {
            const engine::Vector3 at = car->body()->position();
            if (at.z >= z - kBehind) continue;
            const int lane = ZRCore::Random::Range(0, kLanes);
            car->body()->SetPosition({RoadManager::Instance()->GetLanePos(lane), at.y, z + kRespawnAhead});
            car->ConfigCar(car->driverData(), lane, false);
        }
        if (z > kWorldShift) GameplayEvents::SendTooMuchZEvent(kWorldShift);
    }
};

class TrafficScene : public zrtest::TrafficFixture {
public:
    void Build() {
        SetUp();
        m_settings->maxDistanceAheadPowerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<TrafficKeeper>();
        keeper->player = m_player;
        for (int i = 0; i < kCars; ++i) {
            const int lane = i % kLanes;
            auto driver = Driver();
            driver->minMaxSpeed = {8.0f, 12.0f};
            Car* car = MakeCar(lane, 10.0f + kSpacing * static_cast<float>(i / kLanes), driver,
                               8.0f + 2.0f * static_cast<float>(lane), true);
            keeper->cars.push_back(car);
        }
        RunFor(5.0f);  // Start runs, the road catches up and the traffic settles into its lanes
    }
    void TearDownScene() { TearDown(); }

protected:
    // The patrol car in the middle lane, whose x is 0 on a three-lane road.
    void BeforePatrolStarts() override {
        m_player = MakeCarAt<PlayerCar>(0.0f, 1, 0.0f, nullptr, kPatrolSpeed);
        CarManager::SetCurrentCar(m_player);
    }
    void TestBody() override {}

private:
    PlayerCar* m_player = nullptr;
};

void BM_PatrolFrameAtFullTraffic(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    TrafficScene scene;
    scene.Build();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) engine::Engine::RunFrame();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - started;
    scene.TearDownScene();
    state.counters["us_per_frame"] = elapsed.count() / static_cast<double>(state.iterations());
}
// One run: the game flow stands up once per process, as it does on the phone.
BENCHMARK(BM_PatrolFrameAtFullTraffic)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
