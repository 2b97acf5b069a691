#pragma once
// Short vibrations for the game: single pulses, timed continuous buzzing made of pulses
// HAPTICS_INTERVAL apart, and bursts of a fixed number of pulses whose strength can rise or fall;
// also a selection pulse whenever the player presses a selectable UI control. Pulses happen only
// while the saved switch is on and the device supports them; otherwise the timing still runs and
// completion callbacks are still called.
//
// All timing runs as routines on this component: at most one continuous buzz at a time (a second
// is refused), any number of bursts (only the newest can be stopped). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "sdk/services/Haptics/HapticType.h"
#include "sdk/services/Haptics/HapticsBase.h"

namespace ZRHaptics::Haptics {

class HapticsManager : public engine::MonoBehaviour {
public:
    using HapticType = Haptics::HapticType;
    using HapticIntensityDir = Haptics::HapticIntensityDir;

    static constexpr float HAPTICS_INTERVAL = 0.06f;
    // Controls with this tag give no selection pulse.
    static constexpr std::string_view DONT_TRIGGER_HAPTIC_TAG = "DontTriggerHaptic";
    static constexpr std::string_view ANALYTICS_SYSTEM = "Haptics";

    // Creates the Android backend and takes its support answer.
    void Initialise();

    void Trigger(HapticType type);
    // Pulses in groups lasting burstDuration seconds, delay seconds apart (a delay of 0 still lasts
    // a frame). A totalDuration above 0 stops this buzz after that many seconds of game time and
    // then calls callback; stopping the buzz sooner cancels both.
    void TriggerForDuration(HapticType type, float totalDuration, float burstDuration, float delay, bool useRealTime,
                            std::function<void()> callback);
    // hapticBurstAmount pulses timeBetweenHapticsBurst seconds apart; onComplete follows the wait
    // after the last one. The strength changes only for LIGHT, MEDIUM and HEAVY with more than
    // one pulse: from the given type to HEAVY (Ascending) or LIGHT (Descending).
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType, bool useRealTime,
                      std::function<void()> onComplete);
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    // A length above 0 makes each pulse a continuous buzz of that many seconds, and lengthens each
    // step by it.
    void TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst, HapticType hapticType,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    void StopContinuousHaptics();
    void StopBurstHaptics();
    // Both kinds.
    void StopAllContinousHaptics();

    [[nodiscard]] bool Supported() const noexcept { return m_supported; }
    // The saved switch, on until the player turns it off.
    [[nodiscard]] bool Enabled() const;
    // Stored with the next save.
    void SetHapticsEnable(bool enableHaptics);
    [[nodiscard]] bool AutoTriggerOnUIClicks() const noexcept { return m_autoTriggerOnUIClicks; }
    void SetAutoTriggerOnUIClicks(bool enabled) noexcept { m_autoTriggerOnUIClicks = enabled; }

protected:
    // The selection pulse of a control press.
    void Update() override;
    // The engine stops this component's routines.
    void OnDisable() override;

private:
    engine::Routine ContinuousRoutine(HapticType type, float burstDuration, float delay, bool useRealTime);
    engine::Routine StopContinuousAfter(float totalDuration, std::function<void()> callback);
    engine::Routine PlayBurstSequence(std::uint64_t burst, int hapticBurstAmount, float length,
                                      float timeBetweenHapticsBurst, HapticType hapticType,
                                      HapticIntensityDir intensityDir, bool useRealTime,
                                      std::function<void()> onComplete);
    static engine::Routine Wait(float seconds, bool useRealTime);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
    engine::Coroutine m_continuousRoutine;  // valid while a buzz runs
    engine::Coroutine m_continuousStop;     // valid while that buzz waits for its timed stop
    engine::Coroutine m_burstRoutine;       // valid while the newest burst runs
    std::uint64_t m_newestBurst = 0;        // bursts started so far; each is named by its count
    bool m_autoTriggerOnUIClicks = true;
};

}  // namespace ZRHaptics::Haptics
