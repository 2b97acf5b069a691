#pragma once

// Haptic bursts: a failing story choice, the taser's hit and a chase's start pulse MEDIUM_BURST_AMOUNT
// times, other story choices SMALL_BURST_AMOUNT times, all TIME_BETWEEN_HAPTICS_BURST apart.
struct HapticsSettings {
    static constexpr int MEDIUM_BURST_AMOUNT = 15;
    static constexpr int SMALL_BURST_AMOUNT = 8;
    static constexpr float TIME_BETWEEN_HAPTICS_BURST = 0.1f;  // seconds
};
