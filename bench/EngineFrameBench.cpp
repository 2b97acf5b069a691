// One engine frame with many behaviours updating and many routines waiting, and the start-up
// and teardown of such a scene: its first frame (every Start, every routine started) and
// Engine::Stop (every object destroyed, every routine stopped). The frame also counts what it
// allocates: a frame in which nothing is made or started allocates nothing.

#include <chrono>
#include <cstddef>

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace {
using namespace engine;

class Mover : public MonoBehaviour {
protected:
    void Start() override { StartCoroutine(Wait()); }
    void Update() override { transform()->Translate({0.0f, 0.0f, 0.01f}); }

private:
    // Waits for a whole run, so every frame checks it without resuming it.
    static Routine Wait() { co_await WaitForSeconds{1.0e6f}; }
};

void BM_FrameOfBehavioursAndRoutines(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Debug::SetConsoleOutput(false);
    Engine::Start();
    for (int i = 0; i < count; ++i) GameObject::Create("mover")->AddComponent<Mover>();
    Engine::RunFrame();  // Start runs and every routine begins waiting
    const std::size_t allocationsBefore = zrbench::AllocationsSoFar();
    for (auto _ : state) Engine::RunFrame();
    const std::size_t allocations = zrbench::AllocationsSoFar() - allocationsBefore;
    Engine::Stop();
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Inverted rate: seconds of frame time per behaviour per frame.
    state.counters["per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfBehavioursAndRoutines)->Arg(1000);

void BM_FirstFrameAndStopOfBehaviours(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto count = static_cast<int>(state.range(0));
    Debug::SetConsoleOutput(false);
    double firstFrameSeconds = 0.0;
    double stopSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Start();
        for (int i = 0; i < count; ++i) GameObject::Create("mover")->AddComponent<Mover>();
        state.ResumeTiming();
        const auto start = Clock::now();
        Engine::RunFrame();
        const auto middle = Clock::now();
        Engine::Stop();
        const auto end = Clock::now();
        firstFrameSeconds += std::chrono::duration<double>(middle - start).count();
        stopSeconds += std::chrono::duration<double>(end - middle).count();
    }
    using benchmark::Counter;
    state.counters["first_frame_ms"] = Counter(firstFrameSeconds * 1e3, Counter::kAvgIterations);
    state.counters["stop_ms"] = Counter(stopSeconds * 1e3, Counter::kAvgIterations);
}
BENCHMARK(BM_FirstFrameAndStopOfBehaviours)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
