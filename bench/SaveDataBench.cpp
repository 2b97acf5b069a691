// The save data manager on the real SQLite preferences file: a save of every core bucket after one
// change each (what a pause costs in a lived-in install), beside the bare commit of the same rows
// (the texts that save stores, written straight to the store) so that their ratio comes from one
// run, and the start-up load of them all, opening the file included. The argument is the number of
// values per bucket; `stored_bytes` counts the texts the buckets are stored as.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PlayerPrefs;
using ZRCore::SaveData::BucketBase;
using ZRCore::SaveData::SaveDataManager;

constexpr const char* CORE_BUCKETS[] = {"BUCKET_DEVICE",
                                        "BUCKET_USE_STATS",
                                        "BUCKET_DEBUG",
                                        "BUCKET_GAME_CORE",
                                        "BUCKET_CORE",
                                        "BUCKET_ADS",
                                        "GDPR",
                                        "Audio",
                                        "BUCKET_RATING",
                                        "BUCKET_HAPTIC_MANAGER",
                                        "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE",
                                        "BUCKET_ANALYTICS",
                                        "BUCKET_ATTRIBUTION"};
// A preferences file whose core buckets hold that many values each, of every kind, as the previous
// run left it: 40 is about what a player's buckets hold after some weeks.
class LivedInStore {
public:
    explicit LivedInStore(std::int64_t valuesPerBucket) {
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        PlayerPrefs::Open(File());
        SaveDataManager manager;
        manager.Initialise(nullptr, {}, nullptr);
        for (const char* key : CORE_BUCKETS) {
            BucketBase& bucket = *manager.GetBucketForKey(key);
            for (int i = 0; i < valuesPerBucket; i += 4) {
                const std::string index = std::to_string(i);
                bucket.SetInt("count_", i, index);
                bucket.SetFloat("revenue_", 0.01f * static_cast<float>(i), index);
                bucket.SetLong("time_", 1'700'000'000'000 + i, index);
                bucket.SetString("json_", R"({"event":"level_complete","level":)" + index + "}", index);
            }
        }
        manager.Save();
    }
    LivedInStore(const LivedInStore&) = delete;
    LivedInStore& operator=(const LivedInStore&) = delete;
    ~LivedInStore() { PlayerPrefs::Close(); }

    [[nodiscard]] std::filesystem::path File() const { return m_folder.Path() / "prefs.db"; }

private:
    zrtest::TempFolder m_folder;
};

// The texts the core buckets are stored as, in bytes.
double StoredBytes() {
    std::size_t bytes = 0;
    for (const char* key : CORE_BUCKETS) bytes += PlayerPrefs::GetString(key).size();
    return static_cast<double>(bytes);
}

void BM_SaveEveryCoreBucketAfterOneChangeEach(benchmark::State& state) {
    const LivedInStore store(state.range(0));
    SaveDataManager manager;
    manager.Initialise(nullptr, {}, nullptr);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const char* key : CORE_BUCKETS) manager.GetBucketForKey(key)->SetInt("round", round);
        manager.Save();
    }
    state.counters["stored_bytes"] = StoredBytes();
}
BENCHMARK(BM_SaveEveryCoreBucketAfterOneChangeEach)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The texts of two successive rounds take turns: a text set as it stands would commit nothing.
void BM_BareCommitOfTheSameRows(benchmark::State& state) {
    const LivedInStore store(state.range(0));
    std::vector<std::pair<std::string, std::string>> rounds[2];
    {
        SaveDataManager manager;
        manager.Initialise(nullptr, {}, nullptr);
        for (int round = 0; round < 2; ++round) {
            for (const char* key : CORE_BUCKETS) manager.GetBucketForKey(key)->SetInt("round", round);
            manager.Save();
            for (const char* key : CORE_BUCKETS) rounds[round].emplace_back(key, PlayerPrefs::GetString(key));
        }
    }
    int round = 0;
    for (auto _ : state) {
        round = 1 - round;
        for (const auto& [key, text] : rounds[round]) PlayerPrefs::SetString(key, text);
        PlayerPrefs::Save();
    }
}
BENCHMARK(BM_BareCommitOfTheSameRows)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_LoadEveryCoreBucketAtStartUp(benchmark::State& state) {
    const LivedInStore store(40);
    for (auto _ : state) {
        PlayerPrefs::Open(store.File());
        SaveDataManager manager;
        manager.Initialise(nullptr, {}, nullptr);
        benchmark::DoNotOptimize(manager.GetBucketForKey("BUCKET_ATTRIBUTION"));
    }
}
BENCHMARK(BM_LoadEveryCoreBucketAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
