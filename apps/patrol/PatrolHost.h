#pragma once
// Hosts one run of the game as a phone would: the deployment's servers and credentials, the data
// folder, the device's network, the ad and other vendor stand-ins, the seed of the engine's random
// numbers, the boot and game scenes, and around the run mode's frames (AccountRun, TerminalGame or
// AutoplayRun) the engine's start and the quit fan-out.

#include <filesystem>
#include <memory>

#include "PatrolOptions.h"
#include "RunMode.h"
#include "StartupFailure.h"

class PatrolHost {
public:
    explicit PatrolHost(PatrolOptions options);
    // Answers the process exit code: 0 for a finished run, 1 when the data folder cannot be made or
    // another program holds it, or the terminal cannot be drawn on, 2 when the deployment file is
    // refused, 3 when a start-up step failed, 4 when the autoplay met a fault.
    int Run();

private:
    // --autoplay; else the terminal game when the standard output is a terminal; else the account.
    [[nodiscard]] std::unique_ptr<RunMode> ChooseMode(const std::filesystem::path& dataFolder,
                                                      const StartupFailure& failure) const;

    PatrolOptions m_options;
};
