// The analytics pipeline's hot paths: validating 10,000 events against the shipped definitions and
// writing them as one upload batch, and the cost of one event from its creation to the device
// store (offline: manager, validator, both providers, the bucket).

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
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

std::string ShippedDefinitions() {
    std::ifstream file(std::string(ZR_DEFAULT_ASSETS_DIR) + "/Resources/Configs/EventValidatorCache.bytes");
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

void BM_ValidateAndBatch10000Events(benchmark::State& state) {
    SharedPipeline();
    for (auto _ : state) {
        std::vector<ParameterTable> batch;
        batch.reserve(10'000);
        for (int i = 0; i < 10'000; ++i) {
            const std::unique_ptr<PlayerInteractionSchema> event = MakeEvent(i);
            // The table as the last provider to read the event keeps it.
            batch.push_back(SentEvent(*event, true).KeepTable());
        }
        std::string body = RedshiftAnalyticsProvider::BatchBody(batch);
        benchmark::DoNotOptimize(body.data());
    }
}
BENCHMARK(BM_ValidateAndBatch10000Events)->Unit(benchmark::kMillisecond);

void BM_OneEventToTheDeviceStore(benchmark::State& state) {
    Pipeline& pipeline = SharedPipeline();
    int value = 0;
    for (auto _ : state) {
        pipeline.manager.AddInstantEvent(MakeEvent(value++));
        // The store only grows while offline; emptying it now and then keeps its size steady.
        if (value % 1000 == 0) {
            state.PauseTiming();
            ZRCore::SaveData::BucketAnalyticsProviderLocalStorage::SetItemCount(0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_OneEventToTheDeviceStore)->Unit(benchmark::kMicrosecond);

}  // namespace
