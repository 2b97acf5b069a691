#pragma once
// Hosts one run of the game: the data folder, the device's network, the boot and game scenes, the
// engine's simulated frames, the account of the boot, and a clean stop through the quit fan-out.

#include "PatrolOptions.h"

class PatrolHost {
public:
    explicit PatrolHost(PatrolOptions options);
    // Answers the process exit code: 0 for a finished run, 1 when the data folder cannot be made,
    // 3 when a start-up step failed.
    int Run();

private:
    PatrolOptions m_options;
};
