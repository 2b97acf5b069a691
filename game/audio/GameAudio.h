#pragma once
// The sounds of the helicopter chase with its road block: the helicopter loop, the reticule tick
// (once until the next reset), and the spin-out and crash of the blocked car. Clips come from the
// catalogue AudioPlayer took at its Setup; without one nothing plays. Main thread only.

#include <cstdint>

class GameAudio {
public:
    // The crash after a road block starts this many samples (at 44,100 a second) after the spin-out.
    static constexpr std::uint64_t ROADBLOCK_CRASH_DELAY = 65000;

    GameAudio() = delete;

    // Stops the driving channel and lets the reticule tick play again.
    static void ResetAudio();
    static void Helicopter();
    static void HeliReticule();
    static void CarSpinout();
    static void Crash();
    // The spin-out, then a crash on the same channel after ROADBLOCK_CRASH_DELAY: the channel holds
    // one clip, so the crash replaces the spin-out at once and is heard after the delay.
    static void Roadblock();

private:
    static void PlayRandomCrash(std::uint64_t delay);

    static inline bool m_heliGatekeeper = false;
};
