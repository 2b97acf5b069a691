#pragma once
// Hosts one run of the game: the data folder, the engine's frames, and a clean stop.

#include "apps/patrol/PatrolOptions.h"

class PatrolHost {
public:
    explicit PatrolHost(PatrolOptions options);
    // Answers the process exit code.
    int Run();

private:
    PatrolOptions m_options;
};
