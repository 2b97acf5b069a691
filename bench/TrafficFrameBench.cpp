// A patrol frame at full traffic: the patrol scene of a three-lane level over the real game flow,
// with the road, the spawner and the patrol car it spawns. The level allows 30, 60, 120 or 240
// cars on the road and gives each new chunk a sixth of them, drawn from the game's traffic car templates with their
// brains and sensors, every one of them casting its safe-distance ray each physics step and its forward sensor each
// frame. The spawner fills each chunk the road lays and removes the cars that fall behind, so spawning and despawning
// are part of the measured frame. The patrol car patrols as in the game, and shifts the world back each time it passes
// z = 750.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AllocationCount.h"
#include "game/facade/Zarrow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

constexpr float kPatrolSpeed = 10.0f;

class TrafficScene : public zrtest::TrafficFixture {
public:
    explicit TrafficScene(int maxCars) : m_maxCars(maxCars) {}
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
            m_assets.Write(
                std::string("Drivers/Bench/") + id + ".json",
                std::string(R"({"clientID": "Drivers/Bench/)") + id + R"(", "minMaxSpeed": {"x": 8, "y": 12}})");
            drivers += std::string(drivers.empty() ? "" : ", ") + "\"Drivers/Bench/" + id + "\"";
        }
        for (const char* id : {"C01", "X99", "C02", "C03", "C04", "C05"})
            m_assets.Write(std::string("Levels/") + id + ".json",
                           std::string(R"({"$type": "HalvornLevelData", "clientID": ")") + id +
                               R"(", "amountOfLanes": 3, "carsToSpawnPerChunk": )" + std::to_string(m_maxCars / 6) +
                               R"(, "maxCarsAllowedToSpawn": )" + std::to_string(m_maxCars) + R"(, "drivers": [)" +
                               drivers + "]}");
        Zarrow::GetGameSettings()->halvornGameSettings.trafficSettings.trafficDensity = 1.0f;
        // The cars' outlines as the game ships them: without them each car's outline looks for
        // its materials again every frame, which the game never does.
        for (const char* material : {"OutlineMask.json", "OutlineFill.json"}) {
            const std::filesystem::path path = std::filesystem::path("MeshOutline/Materials") / material;
            std::ifstream shipped(engine::Resources::ShippedAssets() / "Resources" / path);
            m_assets.Write(path, std::string(std::istreambuf_iterator<char>(shipped), {}));
        }
    }
    [[nodiscard]] bool KeepsSpawnedPlayerCar() const override { return true; }
    void TestBody() override {}

private:
    int m_maxCars;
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
constexpr int kBatches = 10;

// What one run of the scene measured.
struct FrameFigures {
    double usPerFrame = 0.0;
    double medianWallUs = 0.0;
    double medianCpuUs = 0.0;
    double cars = 0.0;  // the mean count of traffic cars at the end of a batch: the spawner keeps the road full
    double allocationsPerFrame = 0.0;
};

FrameFigures RunScene(int maxCars) {
    engine::Debug::SetConsoleOutput(false);
    TrafficScene scene(maxCars);
    scene.Build();
    BatchClock batches;
    int carsAtBatchEnds = 0;
    const std::size_t allocationsBefore = zrbench::AllocationsSoFar();
    const auto started = std::chrono::steady_clock::now();
    for (int batch = 0; batch < kBatches; ++batch) {
        batches.Start();
        for (int frame = 0; frame < kBatchFrames; ++frame) engine::Engine::RunFrame();
        batches.Stop(kBatchFrames);
        carsAtBatchEnds += TrafficScene::Cars();
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - started;
    const std::size_t allocations = zrbench::AllocationsSoFar() - allocationsBefore;
    scene.TearDownScene();
    return {elapsed.count() / (kBatches * kBatchFrames), batches.MedianWall(), batches.MedianCpu(),
            static_cast<double>(carsAtBatchEnds) / kBatches,
            static_cast<double>(allocations) / (kBatches * kBatchFrames)};
}

// The game flow stands up once per process, as it does on the phone, and its statics outlive a
// scene: so each run, and each repetition of it, stands the scene up in a process of its own.
bool RunSceneInChild(int maxCars, FrameFigures& figures) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(channel[0]);
        const FrameFigures measured = RunScene(maxCars);
        const bool written = write(channel[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
        _exit(written ? 0 : 1);  // the scene's statics are the child's to drop
    }
    close(channel[1]);
    const bool read = ::read(channel[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_PatrolFrameAtFullTraffic(benchmark::State& state) {
    FrameFigures figures;
    if (!RunSceneInChild(static_cast<int>(state.range(0)), figures)) {
        state.SkipWithError("the scene's process failed");
        return;
    }
    for (auto _ : state) state.SetIterationTime(figures.medianCpuUs * 1e-6);
    state.counters["us_per_frame"] = figures.usPerFrame;
    state.counters["median_wall_us"] = figures.medianWallUs;
    state.counters["median_cpu_us"] = figures.medianCpuUs;
    state.counters["cars"] = figures.cars;
    state.counters["allocations_per_frame"] = figures.allocationsPerFrame;
}
// The time reported is the median of the batches' processor time per frame.
BENCHMARK(BM_PatrolFrameAtFullTraffic)
    ->ArgName("cars")
    ->Arg(30)
    ->Arg(60)
    ->Arg(120)
    ->Arg(240)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
