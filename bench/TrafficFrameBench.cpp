// A patrol frame at full traffic: the patrol scene of a three-lane level over the real game flow,
// with the road, the patrol car and 60 traffic cars with their brains and sensors, every one of
// them casting its safe-distance ray each physics step and its forward sensor each frame. Until
// the spawner exists the cars are placed directly, and a car that falls 100 behind the patrol car
// is put back 300 ahead of it in a random lane, as the spawner's despawn and respawn would keep
// the traffic. The patrol car raises the world shift past z = 750 as it does while patrolling.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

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

// Time of a batch of frames, on the wall clock and on this thread's processor clock: on a loaded
// machine the wall clock counts the time other programs held the core.
class BatchClock {
public:
    void Start() {
        m_wallStart = std::chrono::steady_clock::now();
        m_cpuStart = CpuSeconds();
    }
    void Stop(int frames) {
        const std::chrono::duration<double, std::micro> wall = std::chrono::steady_clock::now() - m_wallStart;
        m_wall.push_back(wall.count() / frames);
        m_cpu.push_back((CpuSeconds() - m_cpuStart) * 1e6 / frames);
    }
    [[nodiscard]] double MedianWall() { return Median(m_wall); }
    [[nodiscard]] double MedianCpu() { return Median(m_cpu); }

private:
    [[nodiscard]] static double CpuSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    [[nodiscard]] static double Median(std::vector<double>& values) {
        if (values.empty()) return 0.0;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    std::chrono::steady_clock::time_point m_wallStart;
    double m_cpuStart = 0.0;
    std::vector<double> m_wall;
    std::vector<double> m_cpu;
};

// Frames per timed batch: the medians of the batches are the figures, steadier than one mean.
constexpr int kBatchFrames = 1000;

void BM_PatrolFrameAtFullTraffic(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    TrafficScene scene;
    scene.Build();
    BatchClock batches;
    int inBatch = 0;
    const auto started = std::chrono::steady_clock::now();
    batches.Start();
    for (auto _ : state) {
        engine::Engine::RunFrame();
        if (++inBatch < kBatchFrames) continue;
        batches.Stop(inBatch);
        inBatch = 0;
        batches.Start();
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - started;
    scene.TearDownScene();
    state.counters["us_per_frame"] = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["median_wall_us"] = batches.MedianWall();
    state.counters["median_cpu_us"] = batches.MedianCpu();
}
// One run of 20 batches: the game flow stands up once per process, as it does on the phone.
BENCHMARK(BM_PatrolFrameAtFullTraffic)->Iterations(20 * kBatchFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
