// The program's launch sequence up to loading completed: `patrol --data DIR` started as a child
// process on one core and stopped the moment it prints that loading completed, on a fresh
// data folder and on a lived-in one (a folder that whole runs have used before). The iteration
// time is the CPU time all the child's threads had used by then; "wall_ms" is the wall time to
// that line. After each measurement the child is let go and ends through its quit fan-out, as a
// stopped game does, so that the lived-in folder stays as a player's would.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "PatrolChild.h"

namespace {

constexpr std::string_view LOADING_COMPLETED = "loading completed at ";

// The CPU time the process's live threads have used, from the scheduler's nanosecond counts.
double CpuSeconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double seconds = 0.0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0.0;
        if (schedstat >> nanoseconds) seconds += nanoseconds * 1e-9;
    }
    return seconds;
}

struct Boot {
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
};

// Starts the program on the folder; with stopAtLoading, measures it when loading completes, and
// lets it end by itself otherwise. Nothing when it ended before that line, or, run to its end,
// when it did not exit cleanly.
std::optional<Boot> Launch(const std::filesystem::path& data, bool stopAtLoading) {
    const auto start = std::chrono::steady_clock::now();
    // Loading completes a few simulated seconds in; a run ends by itself long after that.
    const zrbench::PatrolChild child = zrbench::StartPatrol({"--seconds", "30", "--data", data.string()});
    if (!child.account) return std::nullopt;
    const pid_t pid = child.pid;
    std::optional<Boot> boot;
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), child.account)) {
        if (!stopAtLoading || !std::string_view(buffer).starts_with(LOADING_COMPLETED)) continue;
        kill(pid, SIGSTOP);
        boot = Boot{CpuSeconds(pid), std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
        kill(pid, SIGCONT);
        kill(pid, SIGTERM);
    }
    std::fclose(child.account);
    int status = 0;
    (void)waitpid(pid, &status, 0);
    if (stopAtLoading) return boot;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Boot{};
}

std::filesystem::path BenchFolder(std::string_view kind) {
    return std::filesystem::temp_directory_path() /
           ("zr-boot-bench-" + std::string(kind) + "-" + std::to_string(getpid()));
}

// Boots the program on the folder once an iteration, prepare() readying the folder before each.
template <typename Prepare>
void MeasureBoots(benchmark::State& state, const std::filesystem::path& data, Prepare prepare) {
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        prepare();
        const std::optional<Boot> boot = Launch(data, true);
        if (!boot) {
            state.SkipWithError("the program ended before loading completed");
            break;
        }
        cpuSeconds += boot->cpuSeconds;
        wallSeconds += boot->wallSeconds;
        state.SetIterationTime(boot->cpuSeconds);
    }
    std::filesystem::remove_all(data);
    using benchmark::Counter;
    state.counters["cpu_ms"] = Counter(cpuSeconds * 1e3, Counter::kAvgIterations);
    state.counters["wall_ms"] = Counter(wallSeconds * 1e3, Counter::kAvgIterations);
}

void BM_BootFresh(benchmark::State& state) {
    const std::filesystem::path data = BenchFolder("fresh");
    MeasureBoots(state, data, [&] {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    });
}

void BM_BootLivedIn(benchmark::State& state) {
    const std::filesystem::path data = BenchFolder("lived-in");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Two whole runs: the first installs, the second is a returning player's.
    if (!Launch(data, false) || !Launch(data, false)) {
        state.SkipWithError("the folder could not be lived in");
        std::filesystem::remove_all(data);
        return;
    }
    MeasureBoots(state, data, [] {});
}

BENCHMARK(BM_BootFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BootLivedIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
