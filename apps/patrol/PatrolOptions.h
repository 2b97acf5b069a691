#pragma once
// The game program's command line.

#include <filesystem>
#include <optional>

struct PatrolOptions {
    std::filesystem::path dataFolder;  // empty: the user's data folder
    std::optional<int> frames;         // run this many simulated frames, then quit
    bool helpShown = false;            // --help: usage printed, nothing to run

    // Prints usage or the fault to stderr and answers nothing for a bad command line.
    [[nodiscard]] static std::optional<PatrolOptions> Parse(int argc, char** argv);
};
