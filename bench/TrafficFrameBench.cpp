// A patrol frame at full traffic: the patrol scene of a three-lane level over the real game flow,
// with the road, the spawner and the patrol car it spawns. The level gives each new chunk ten
// cars, up to 60 on the road, drawn from the game's traffic car templates with their brains and
// sensors, every one of them casting its safe-distance ray each physics step and its forward
// sensor each frame. The spawner fills each chunk the road lays and removes the cars that fall
// behind, so spawning and despawning are part of the measured frame. The patrol car patrols as in
// the game, and shifts the world back each time it passes z = 750.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/facade/Zarrow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

constexpr int kCarsPerChunk = 10;
constexpr int kMaxCars = 60;
constexpr float kPatrolSpeed = 10.0f;

class TrafficScene : public zrtest::TrafficFixture {
public:
    void Build() {
        SetUp();
        // The game's curve: a car beyond the distance ahead slows by the ratio itself.
        m_settings->maxDistanceAheadPowerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        ZRGameCore::Events::GameCoreEvents::SendGameStartedEvent();  // the player's tap on play
        // Asked to hold patrol speed; while patrolling the patrol car still keeps its own speed and
        // safe distance, so it queues behind the cars that slow far ahead of it and the road stays
        // full: the frame measured is the full road's.
        CarManager::GetCurrentPlayerCar()->ForceSpeedToMatchPlayer(true, kPatrolSpeed);
        RunFor(5.0f);  // the road lays its chunks ahead and the traffic settles into its lanes
    }
    void TearDownScene() { TearDown(); }
    // The traffic cars on the road now.
    [[nodiscard]] static int Cars() {
        return static_cast<int>(engine::Object::FindObjectOfType<CarManager>()->SpawnedCars().size());
    }

protected:
    // Levels of ordinary drivers at full traffic density.
    void BeforePatrolStarts() override {
        std::string drivers;
        for (const char* id : {"A", "B", "C"}) {
            m_assets.Write(std::string("Drivers/Bench/") + id + ".json",
                           std::string(R"({"clientID": "Drivers/Bench/)") + id + R"(", "minMaxSpeed": {"x": 8, "y": 12}})");
            drivers += std::string(drivers.empty() ? "" : ", ") + "\"Drivers/Bench/" + id + "\"";
        }
        for (const char* id : {"C01", "X99", "C02", "C03", "C04", "C05"})
            m_assets.Write(std::string("Levels/") + id + ".json",
                           std::string(R"({"$type": "HalvornLevelData", "clientID": ")") + id +
                               R"(", "amountOfLanes": 3, "carsToSpawnPerChunk": )" + std::to_string(kCarsPerChunk) +
                               R"(, "maxCarsAllowedToSpawn": )" + std::to_string(kMaxCars) + R"(, "drivers": [)" +
                               drivers + "]}");
        Zarrow::GetGameSettings()->halvornGameSettings.trafficSettings.trafficDensity = 1.0f;
    }
    [[nodiscard]] bool KeepsSpawnedPlayerCar() const override { return true; }
    void TestBody() override {}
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
    int carsAtBatchEnds = 0;
    const auto started = std::chrono::steady_clock::now();
    batches.Start();
    for (auto _ : state) {
        engine::Engine::RunFrame();
        if (++inBatch < kBatchFrames) continue;
        batches.Stop(inBatch);
        carsAtBatchEnds += TrafficScene::Cars();
        inBatch = 0;
        batches.Start();
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - started;
    const int batchCount = static_cast<int>(state.iterations()) / kBatchFrames;
    scene.TearDownScene();
    state.counters["us_per_frame"] = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["median_wall_us"] = batches.MedianWall();
    state.counters["median_cpu_us"] = batches.MedianCpu();
    // The spawner keeps the road full: the mean count of traffic cars at the end of a batch.
    state.counters["cars"] = batchCount > 0 ? static_cast<double>(carsAtBatchEnds) / batchCount : 0.0;
}
// One run of 20 batches: the game flow stands up once per process, as it does on the phone.
BENCHMARK(BM_PatrolFrameAtFullTraffic)->Iterations(20 * kBatchFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
