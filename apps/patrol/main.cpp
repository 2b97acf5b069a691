// The game program. Runs the engine headless: --frames N runs N simulated frames and exits;
// without it the engine runs on the wall clock until the game quits or the process is asked to
// stop. --data DIR is the folder for the preferences file and every other file the game writes.

#include <cstdio>
#include <exception>

#include "apps/patrol/PatrolOptions.h"
#include "apps/patrol/PatrolHost.h"

int main(int argc, char** argv) {
    try {
        const auto options = PatrolOptions::Parse(argc, argv);
        if (!options) return 2;
        if (options->helpShown) return 0;
        return PatrolHost(*options).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "patrol: %s\n", e.what());
        return 1;
    }
}
