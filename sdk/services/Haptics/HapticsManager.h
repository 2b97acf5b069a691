#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/MonoBehaviour.h"

namespace ZRHaptics::Haptics {

// Short vibrations: single pulses, timed continuous buzzing and bursts, behind the saved switch.
class HapticsManager : public engine::MonoBehaviour {
public:
    enum class HapticType : std::int32_t {
        SELECTION = 0,
        LIGHT = 1,
        MEDIUM = 2,
        HEAVY = 3,
        NOTIFICATION = 4,
        SUCCESS = 5,
        WARNING = 6,
        FAIL = 7,
    };
    enum class HapticIntensityDir : std::int32_t { Flat = 0, Ascending = 1, Descending = -1 };

    void Trigger(HapticType type);
    // Pulses in groups of burstDuration seconds with delay seconds between groups; a totalDuration
    // above 0 stops the buzzing after that long and then calls callback.
    void TriggerForDuration(HapticType type, float totalDuration, float burstDuration, float delay, bool useRealTime,
                            std::function<void()> callback);
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    // Each pulse of the burst buzzes for length seconds.
    void TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst, HapticType hapticType,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    void StopContinuousHaptics();
    void StopBurstHaptics();
    // Stops both the continuous buzzing and the burst.
    void StopAllContinousHaptics();

    [[nodiscard]] bool Supported() const;
    [[nodiscard]] bool Enabled() const;
    void SetHapticsEnable(bool enableHaptics);
    void SetAutoTriggerOnUIClicks(bool enabled);
};

}  // namespace ZRHaptics::Haptics
