// The game program. At a terminal it is the game, full-screen; with --autoplay N a bot plays N
// levels on simulated time; otherwise it boots the SDK and the game on simulated time, prints an
// account of the run and quits through the quit fan-out after --seconds S (30 by default) or
// --frames N. --data DIR is the folder for the preferences file and every other file the game
// writes, so a second run on the same folder is the install's next boot.

#include <cstdio>
#include <exception>

#include "PatrolHost.h"
#include "PatrolOptions.h"

int main(int argc, char** argv) {
    // Each line of the account reaches a pipe or a file as it is printed: a run may be killed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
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
