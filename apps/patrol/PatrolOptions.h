#pragma once
// The game program's command line.

#include <filesystem>
#include <optional>
#include <vector>

struct PatrolOptions {
    // Simulated seconds a run lasts unless the command line says otherwise: long enough for a first
    // boot to wait out its maximum loading time and reach the game scene.
    static constexpr float DEFAULT_SECONDS = 30.0f;

    std::filesystem::path dataFolder;                       // empty: the user's data folder
    std::optional<int> frames;                              // run this many simulated frames, then quit
    float seconds = DEFAULT_SECONDS;                        // else run this much simulated time, then quit
    bool offline = false;                                   // the device reports no network
    std::optional<std::filesystem::path> remoteValuesFile;  // the remote configuration's server values
    std::optional<std::filesystem::path> deploymentFile;    // none: the shipped default deployment
    std::vector<float> pauseAt;                             // simulated seconds of a pause and resume, ascending
    bool log = false;                                       // the SDK's log lines on standard error
    bool helpShown = false;                                 // --help: usage printed, nothing to run

    // Prints usage or the fault to stderr and answers nothing for a bad command line.
    [[nodiscard]] static std::optional<PatrolOptions> Parse(int argc, char** argv);
};
