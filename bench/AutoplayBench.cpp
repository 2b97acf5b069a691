// The program played by its bot: `patrol --autoplay N` from a fresh data folder, on one core, as a
// child process, offline or online. Reported: simulated seconds per second of wall time, wall
// seconds per level, the peak resident memory, the resident memory when the tenth and the last
// level are done, and the faults the run counted.
//
// Offline, the analytics events wait in the device store for a connection, so memory grows with
// the levels played. Online, every server of the deployment is a local one that takes the uploads,
// as a device with a network would.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PatrolChild.h"
#include "platform/os/Files.h"
#include "tests/support/LocalHttpServer.h"

namespace {

constexpr double KIB_PER_MIB = 1024.0;

// The resident memory of a running process, in MiB; nothing once it is gone.
std::optional<double> ResidentMiB(pid_t pid) {
    const auto status = platform::Files::ReadAllText("/proc/" + std::to_string(pid) + "/status");
    std::smatch match;
    if (!status || !std::regex_search(*status, match, std::regex("VmRSS:\\s+([0-9]+) kB"))) return std::nullopt;
    return std::stod(match[1]) / KIB_PER_MIB;
}

struct RunResult {
    double wallSeconds = 0.0;
    double simulatedSeconds = 0.0;
    int levels = 0;
    int faults = -1;
    double peakMiB = 0.0;
    double residentAtTenthMiB = 0.0;
    double residentAtLastMiB = 0.0;
};

// Online: the deployment file that sends every request to the local server. Network time asks a
// closed local port, so that it gives up and events wait for it no longer.
std::filesystem::path WriteLocalDeployment(const zrtest::LocalHttpServer& server, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "deployment.json";
    std::ofstream(file) << R"({"liveServer": ")" << server.Url("") << R"(", "contentServer": ")" << server.Url("")
                        << R"(", "analyticsEndpoint": ")" << server.Url("/collect")
                        << R"(", "timeServer": {"host": "127.0.0.1", "port": 9}})";
    return file;
}

// Reads the child's account line by line, sampling its memory as each level's line is printed.
// Without a deployment file the run is offline.
RunResult Autoplay(int levels, const std::filesystem::path& data,
                   const std::optional<std::filesystem::path>& deployment) {
    std::vector<std::string> arguments{"--autoplay", std::to_string(levels), "--seed", "1", "--data", data.string()};
    if (deployment) {
        arguments.insert(arguments.end(), {"--deploy", deployment->string()});
    } else {
        arguments.emplace_back("--offline");
    }
    const auto start = std::chrono::steady_clock::now();
    const zrbench::PatrolChild child = zrbench::StartPatrol(arguments);
    if (!child.account) return {};
    const pid_t pid = child.pid;
    RunResult result;
    const std::regex levelLine("^level ([0-9]+) ");
    const std::regex summary("([0-9]+) levels? in ([0-9.]+) simulated seconds, [0-9.]+ s of wall time, ([0-9]+) faults?");
    char buffer[4096];
    int levelLines = 0;
    while (std::fgets(buffer, sizeof(buffer), child.account)) {
        const std::string line(buffer);
        std::smatch match;
        if (std::regex_search(line, match, levelLine)) {
            ++levelLines;
            const double resident = ResidentMiB(pid).value_or(0.0);
            if (levelLines == 10) result.residentAtTenthMiB = resident;
            result.residentAtLastMiB = resident;
        } else if (std::regex_search(line, match, summary)) {
            result.levels = std::stoi(match[1]);
            result.simulatedSeconds = std::stod(match[2]);
            result.faults = std::stoi(match[3]);
        }
    }
    std::fclose(child.account);
    int status = 0;
    rusage usage{};
    (void)wait4(pid, &status, 0, &usage);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakMiB = static_cast<double>(usage.ru_maxrss) / KIB_PER_MIB;
    return result;
}

// Arguments: the levels to play, and 1 to play online.
void BM_Autoplay(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("zr-autoplay-bench-" + std::to_string(getpid()));
    const std::filesystem::path data = work / "data";
    std::optional<zrtest::LocalHttpServer> server;
    std::optional<std::filesystem::path> deployment;
    if (state.range(1) != 0) {
        server.emplace();
        server->routes().Post("/collect",
                              [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
        std::filesystem::create_directories(work);
        if (!server->Start()) {
            state.SkipWithError("the local server did not start");
            return;
        }
        deployment = WriteLocalDeployment(*server, work);
    }
    RunResult result;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        result = Autoplay(levels, data, deployment);
    }
    std::filesystem::remove_all(work);
    state.counters["realtime_factor"] = result.wallSeconds > 0.0 ? result.simulatedSeconds / result.wallSeconds : 0.0;
    state.counters["wall_s_per_level"] = result.levels > 0 ? result.wallSeconds / result.levels : 0.0;
    state.counters["levels"] = result.levels;
    state.counters["faults"] = result.faults;
    state.counters["peak_rss_MiB"] = result.peakMiB;
    state.counters["rss_at_level_10_MiB"] = result.residentAtTenthMiB;
    state.counters["rss_at_last_level_MiB"] = result.residentAtLastMiB;
}

BENCHMARK(BM_Autoplay)
    ->ArgNames({"levels", "online"})
    ->ArgsProduct({{10, 100}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
