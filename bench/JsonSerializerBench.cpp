// Reading and writing documents of 1 KB to 30 MB with the SDK's JSON reader and writer, timed
// against nlohmann-json (and, for reading, RapidJSON) on the same document in the same iterations:
// nested documents (an array of player-like records) and flat ones (one object of many members).
// The argument is the document's size in KB. The reported time is the SDK's; a rival's
// "<rival>_over_sdk" is its time over the SDK's, so above 1 means the SDK is faster.

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include "sdk/base/Json/JsonSerializer.h"

namespace {
using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonSerializer;
using ZRCore::Utils::JsonValue;

enum class Shape { Nested, Flat };

// Player-like records: ints, 64-bit ints, floats, texts (some with escapes), nested arrays and objects.
class RecordMaker {
public:
    [[nodiscard]] JsonValue Record(int id) {
        JsonArray recordTags;
        for (int t = Below(4); t >= 0; --t) recordTags.emplace_back(TAGS[Below(7)]);
        JsonArray history;
        for (int h = Below(9); h > 0; --h) history.emplace_back(Below(100'000));
        return JsonObject{
            {"id", id},
            {"name", "player_" + std::to_string(Below(1'000'000))},
            {"score", Fraction()},
            {"total", std::int64_t{1'700'000'000'000} + Below(1'000'000)},
            {"active", Below(2) == 0},
            {"tags", std::move(recordTags)},
            {"position", JsonObject{{"x", Fraction()}, {"y", Fraction()}, {"z", -Fraction()}}},
            {"note", Below(3) == 0 ? JsonValue("caf\u00e9 \"night\"\tshift") : JsonValue(nullptr)},
            {"history", std::move(history)},
        };
    }
    // One member's value of a flat object: a scalar of any kind.
    [[nodiscard]] JsonValue Scalar() {
        switch (Below(5)) {
            case 0: return Below(100'000);
            case 1: return std::int64_t{1'700'000'000'000} + Below(1'000'000);
            case 2: return Fraction();
            case 3: return "player_" + std::to_string(Below(1'000'000));
            default: return Below(2) == 0;
        }
    }

private:
    static constexpr const char* TAGS[] = {"road", "night", "rain", "chase", "bribe", "convoy", "harbour"};

    std::int32_t Below(std::uint32_t bound) { return static_cast<std::int32_t>(m_random() % bound); }
    float Fraction() { return static_cast<float>(Below(1'000'000)) / 997.0f; }

    std::mt19937 m_random{20240611};
};

// Members or records are added until the compact text reaches the size; the text is measured
// in steps, so a document overshoots its size by at most a step's worth.
std::string MakeDocument(Shape shape, std::size_t bytes) {
    RecordMaker maker;
    JsonArray records;
    JsonObject members;
    const auto text = [&] {
        return JsonSerializer::JsonEncode(shape == Shape::Nested ? JsonValue(records) : JsonValue(members)).value();
    };
    // About 270 bytes a record and 25 a member.
    std::size_t estimate = bytes / (shape == Shape::Nested ? 270 : 25) + 1;
    int next = 0;
    for (;;) {
        for (; next < static_cast<int>(estimate); ++next) {
            if (shape == Shape::Nested) {
                records.push_back(maker.Record(next));
            } else {
                members.Set("member_" + std::to_string(next), maker.Scalar());
            }
        }
        std::string document = text();
        if (document.size() >= bytes) return document;
        estimate += estimate / 16 + 1;
    }
}

const std::string& Document(Shape shape, std::int64_t kilobytes) {
    static std::map<std::pair<Shape, std::int64_t>, std::string> documents;
    auto [at, made] = documents.try_emplace({shape, kilobytes});
    if (made) at->second = MakeDocument(shape, static_cast<std::size_t>(kilobytes) * 1024);
    return at->second;
}

// One library that the SDK's reader or writer is timed against.
template <typename Run>
struct Rival {
    const char* name;
    Run run;
};

// Times sdk() and each rival once per iteration and reports them all, with the SDK's time as the
// iteration time.
template <typename Sdk, typename... Runs>
void Race(benchmark::State& state, const std::string& document, Sdk sdk, Rival<Runs>... rivals) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](auto&& run) {
        const auto start = Clock::now();
        run();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double sdkSeconds = 0.0;
    double rivalSeconds[sizeof...(Runs)]{};
    for (auto _ : state) {
        const double sdkTime = timed(sdk);
        sdkSeconds += sdkTime;
        std::size_t at = 0;
        ((rivalSeconds[at++] += timed(rivals.run)), ...);
        state.SetIterationTime(sdkTime);
    }
    using benchmark::Counter;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
    state.counters["document_bytes"] = static_cast<double>(document.size());
    state.counters["sdk_ms"] = Counter(sdkSeconds * 1e3, Counter::kAvgIterations);
    std::size_t at = 0;
    for (const char* name : {rivals.name...}) {
        state.counters[std::string(name) + "_ms"] = Counter(rivalSeconds[at] * 1e3, Counter::kAvgIterations);
        state.counters[std::string(name) + "_over_sdk"] = rivalSeconds[at] / sdkSeconds;
        ++at;
    }
}

template <typename Run>
Rival<Run> Against(const char* name, Run run) {
    return {name, std::move(run)};
}

void Decode(benchmark::State& state, Shape shape) {
    const std::string& document = Document(shape, state.range(0));
    Race(
        state, document, [&] { benchmark::DoNotOptimize(JsonSerializer::JsonDecode(document)); },
        Against("nlohmann", [&] { benchmark::DoNotOptimize(nlohmann::json::parse(document)); }),
        Against("rapidjson", [&] {
            rapidjson::Document parsed;
            parsed.Parse(document.data(), document.size());
            benchmark::DoNotOptimize(parsed);
        }));
}

void Encode(benchmark::State& state, Shape shape) {
    const std::string& document = Document(shape, state.range(0));
    const JsonValue value = JsonSerializer::JsonDecode(document);
    const nlohmann::json json = nlohmann::json::parse(document);
    Race(
        state, document, [&] { benchmark::DoNotOptimize(JsonSerializer::JsonEncode(value)); },
        Against("nlohmann", [&] { benchmark::DoNotOptimize(json.dump()); }));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("KB")->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const std::int64_t kilobytes : {1, 32, 1024, 3 * 1024, 30 * 1024}) benchmark->Arg(kilobytes);
}

BENCHMARK_CAPTURE(Decode, Nested, Shape::Nested)->Apply(Sizes);
BENCHMARK_CAPTURE(Decode, Flat, Shape::Flat)->Apply(Sizes);
BENCHMARK_CAPTURE(Encode, Nested, Shape::Nested)->Apply(Sizes);
BENCHMARK_CAPTURE(Encode, Flat, Shape::Flat)->Apply(Sizes);

}  // namespace
