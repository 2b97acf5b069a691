// The analytics pipeline's hot paths: validating 10,000 events against the shipped definitions and
// writing them as one upload batch, and the cost of one event from its creation to the device
// store (offline: manager, validator, both providers, the bucket). Each also reports the heap
// allocations it makes per event.

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/analytics/Events/PlayerInteractionSchema.h"
#include "sdk/analytics/RedshiftAnalyticsProvider.h"
#include "sdk/analytics/SentEvent.h"
#include "sdk/core/SaveData/BucketAnalytics.h"
#include "sdk/core/SaveData/BucketAnalyticsProviderLocalStorage.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace ZRAnalytics::Analytics;

// Reports the allocations made since `before` per event of the run.
void ReportAllocations(benchmark::State& state, std::size_t before, std::size_t eventsPerIteration) {
    const double events = static_cast<double>(state.iterations()) * static_cast<double>(eventsPerIteration);
    state.counters["allocations_per_event"] =
        static_cast<double>(zrbench::AllocationsSoFar() - before) / events;
}

std::string ShippedDefinitions() {
    std::ifstream file(engine::Resources::ShippedAssets() / "Resources/Configs/EventValidatorCache.bytes");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::unique_ptr<PlayerInteractionSchema> MakeEvent(int value) {
    return std::make_unique<PlayerInteractionSchema>("Audio Music", PlayerInteractionSchema::InteractionAction::TOGGLED,
                                                     value);
}

// The analytics part published once per process with the shipped definitions in use.
struct Pipeline {
    Pipeline() {
        engine::Engine::Start();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine::PlayerPrefs::Open(folder.Path() / "prefs.db");
        saveData.Initialise(nullptr, {}, nullptr);
        // The buckets are reached through the core part: without it the device store drops every event.
        // The usage statistics give the install id that every event carries.
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &saveData, nullptr, &useStats, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        useStats.Initialise();
        ZRCore::SaveData::BucketAnalytics::SetSentPlayerInstallEvent(true);
        validator.OnEventSuccess(ShippedDefinitions());
        ZRCore::Umbrella::InitialiseAnalyticsUmbrella(&manager, &validator);
        provider = engine::GameObject::Create("Redshift")->AddComponent<RedshiftAnalyticsProvider>();
        manager.Initialize({}, provider);
        engine::Engine::RunFrame();
    }

    zrtest::TempFolder folder;
    ZRCore::SaveData::SaveDataManager saveData;
    ZRCore::Stats::UseStatsManager useStats{[] { return std::optional<std::string>(AnalyticsManager::GetGameSessionID()); }};
    EventValidator validator;
    AnalyticsManager manager;
    RedshiftAnalyticsProvider* provider = nullptr;
};

Pipeline& SharedPipeline() {
    static Pipeline s_pipeline;
    return s_pipeline;
}

constexpr int BATCH_EVENTS = 10'000;

void BM_ValidateAndBatch10000Events(benchmark::State& state) {
    SharedPipeline();
    const std::size_t before = zrbench::AllocationsSoFar();
    for (auto _ : state) {
        std::vector<ParameterTable> batch;
        batch.reserve(BATCH_EVENTS);
        for (int i = 0; i < BATCH_EVENTS; ++i) {
            const std::unique_ptr<PlayerInteractionSchema> event = MakeEvent(i);
            // The table as the last provider to read the event keeps it.
            batch.push_back(SentEvent(*event, true).KeepTable());
        }
        std::string body = RedshiftAnalyticsProvider::BatchBody(batch);
        benchmark::DoNotOptimize(body.data());
    }
    ReportAllocations(state, before, BATCH_EVENTS);
}
BENCHMARK(BM_ValidateAndBatch10000Events)->Unit(benchmark::kMillisecond);

void BM_OneEventToTheDeviceStore(benchmark::State& state) {
    Pipeline& pipeline = SharedPipeline();
    int value = 0;
    const std::size_t before = zrbench::AllocationsSoFar();
    for (auto _ : state) {
        pipeline.manager.AddInstantEvent(MakeEvent(value++));
        // The store only grows while offline; emptying it now and then keeps its size steady.
        if (value % 1000 == 0) {
            state.PauseTiming();
            ZRCore::SaveData::BucketAnalyticsProviderLocalStorage::SetItemCount(0);
            state.ResumeTiming();
        }
    }
    ReportAllocations(state, before, 1);
}
BENCHMARK(BM_OneEventToTheDeviceStore)->Unit(benchmark::kMicrosecond);

}  // namespace
