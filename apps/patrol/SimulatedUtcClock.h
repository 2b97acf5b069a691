#pragma once
// The device clock of a run on simulated time: the SDK's "now" (every stored time, cooldown and
// duration) moves with the frames' unscaled time instead of the wall clock, so that a run repeats.
// A new data folder starts at a fixed instant, so that two new installs on one seed give the same
// run; a folder used before starts at the wall clock, or where its last run's clock stopped when
// that lies later (simulated time outruns the wall clock), so that no saved time lies ahead of it.

#include <filesystem>

#include "platform/engine/Event.h"

class SimulatedUtcClock {
public:
    // The SDK's clock from now on, at its starting instant for that data folder.
    explicit SimulatedUtcClock(std::filesystem::path preferencesFile);
    // The system clock again. Call once the preferences file is closed: it is stamped with the
    // instant the clock stopped at, for the next run to start from.
    ~SimulatedUtcClock();
    SimulatedUtcClock(const SimulatedUtcClock&) = delete;
    SimulatedUtcClock& operator=(const SimulatedUtcClock&) = delete;

private:
    std::filesystem::path m_preferencesFile;
    ZRCore::Subscription m_frames;
};
