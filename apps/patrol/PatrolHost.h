#pragma once
// Hosts one run of the game as a phone would: the deployment's servers and credentials, the data
// folder, the device's network, the vendor stand-ins' record files, the boot and game scenes, the
// engine's simulated frames, focus at launch, the pauses asked for, and at the end of the run (or
// on SIGINT or SIGTERM) the pause and then the quit fan-out, with the account of it all.

#include "PatrolOptions.h"

class PatrolHost {
public:
    explicit PatrolHost(PatrolOptions options);
    // Answers the process exit code: 0 for a finished run, 1 when the data folder cannot be made,
    // 2 when the deployment file is refused, 3 when a start-up step failed.
    int Run();

private:
    PatrolOptions m_options;
};
