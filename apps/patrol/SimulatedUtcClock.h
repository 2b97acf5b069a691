#pragma once
// The device clock of a run on simulated time: the SDK's "now" (every stored time, cooldown and
// duration) moves with the frames instead of the wall clock, so that a run repeats. It starts
// where the data folder was last written, or at a fixed instant in a new folder, so that times
// saved by an earlier run never lie ahead of it.

#include <filesystem>

class SimulatedUtcClock {
public:
    SimulatedUtcClock() = delete;

    // The SDK's clock from now on, at its starting instant for that data folder.
    static void Install(const std::filesystem::path& preferencesFile);
    // The run's unscaled seconds so far.
    static void SetElapsed(float seconds) noexcept;
    // The system clock again.
    static void Uninstall() noexcept;
};
