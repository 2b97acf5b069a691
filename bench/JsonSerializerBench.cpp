// Reading and writing a 1 MB document with the SDK's JSON reader and writer, timed against
// nlohmann-json on the same document in the same iterations. The reported time is the SDK's;
// "nlohmann_over_sdk" above 1 means the SDK is faster.

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "sdk/services/Json/JsonSerializer.h"

namespace {
using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonSerializer;
using ZRCore::Utils::JsonValue;

constexpr int RECORD_COUNT = 3700;  // about 1 MB of compact text

// Player-like records: ints, 64-bit ints, floats, texts (some with escapes), nested arrays and objects.
const std::string& Document() {
    static const std::string document = [] {
        std::mt19937 random(20240611);
        const auto below = [&](std::uint32_t bound) { return static_cast<std::int32_t>(random() % bound); };
        const auto fraction = [&] { return static_cast<float>(below(1'000'000)) / 997.0f; };
        const char* tags[] = {"road", "night", "rain", "chase", "bribe", "convoy", "harbour"};
        JsonArray records;
        for (int i = 0; i < RECORD_COUNT; ++i) {
            JsonArray recordTags;
            for (int t = below(4); t >= 0; --t) recordTags.emplace_back(tags[below(7)]);
            JsonArray history;
            for (int h = below(9); h > 0; --h) history.emplace_back(below(100'000));
            records.emplace_back(JsonObject{
                {"id", i},
                {"name", "player_" + std::to_string(below(1'000'000))},
                {"score", fraction()},
                {"total", std::int64_t{1'700'000'000'000} + below(1'000'000)},
                {"active", below(2) == 0},
                {"tags", std::move(recordTags)},
                {"position", JsonObject{{"x", fraction()}, {"y", fraction()}, {"z", -fraction()}}},
                {"note", below(3) == 0 ? JsonValue("caf\u00e9 \"night\"\tshift") : JsonValue(nullptr)},
                {"history", std::move(history)},
            });
        }
        return JsonSerializer::JsonEncode(records).value();
    }();
    return document;
}

// Times sdk() and theirs() once per iteration and reports both, with the SDK's time as the iteration time.
template <typename Sdk, typename Theirs>
void Race(benchmark::State& state, Sdk sdk, Theirs theirs) {
    using Clock = std::chrono::steady_clock;
    double sdkSeconds = 0.0;
    double theirSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        sdk();
        const auto middle = Clock::now();
        theirs();
        const auto end = Clock::now();
        const double sdkTime = std::chrono::duration<double>(middle - start).count();
        sdkSeconds += sdkTime;
        theirSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(sdkTime);
    }
    using benchmark::Counter;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
    state.counters["document_bytes"] = static_cast<double>(Document().size());
    state.counters["sdk_ms"] = Counter(sdkSeconds * 1e3, Counter::kAvgIterations);
    state.counters["nlohmann_ms"] = Counter(theirSeconds * 1e3, Counter::kAvgIterations);
    state.counters["nlohmann_over_sdk"] = theirSeconds / sdkSeconds;
}

void BM_Decode(benchmark::State& state) {
    const std::string& document = Document();
    Race(
        state, [&] { benchmark::DoNotOptimize(JsonSerializer::JsonDecode(document)); },
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(document)); });
}
BENCHMARK(BM_Decode)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    const JsonValue value = JsonSerializer::JsonDecode(Document());
    const nlohmann::json json = nlohmann::json::parse(Document());
    Race(
        state, [&] { benchmark::DoNotOptimize(JsonSerializer::JsonEncode(value)); },
        [&] { benchmark::DoNotOptimize(json.dump()); });
}
BENCHMARK(BM_Encode)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
