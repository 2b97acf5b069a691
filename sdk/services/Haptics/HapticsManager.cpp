/*
 * Plays haptic pulses singly, as a continuous buzz or in bursts, and adds one when a selectable
 * control is pressed. The buzz and the bursts are routines that send their pulses through Trigger,
 * which checks the backend, device support and the saved switch each time. The stored handles tell
 * whether a buzz or the newest burst is running, so each path that ends a routine also has to
 * clear its handle. Initialise must run before pulses can reach the device.
 */
#include "sdk/services/Haptics/HapticsManager.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Selectable.h"
#include "sdk/analytics/Events/PlayerInteractionReport.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/SaveData/BucketHaptic.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/HapticsAccess.h"
#include "sdk/services/Haptics/HapticsAndroid.h"

namespace ZRHaptics::Haptics {
namespace {

using ZRCore::Debugging::Debugger;

void Log(std::string_view text) { Debugger::Log(text, SharedSystems::HAPTICS); }

// Pulse `pulse` of a burst of `count`: the strength moves from the given type to the end of its
// direction, rounded with halves to even, for the three graded strengths only.
[[nodiscard]] HapticType BurstPulseType(HapticType type, HapticIntensityDir intensityDir, int pulse, int count) {
    const bool graded = type == HapticType::LIGHT || type == HapticType::MEDIUM || type == HapticType::HEAVY;
    // A count of 1 has to leave here too, because the division below is by count - 1.
    if (intensityDir == HapticIntensityDir::Flat || !graded || count <= 1) return type;
    const auto start = static_cast<float>(type);
    const auto end =
        static_cast<float>(intensityDir == HapticIntensityDir::Ascending ? HapticType::HEAVY : HapticType::LIGHT);
    // Works because LIGHT, MEDIUM and HEAVY are numbered 1, 2 and 3. Four ascending pulses from
    // LIGHT give 1, 1.67, 2.33 and 3, so LIGHT, MEDIUM, MEDIUM, HEAVY.
    return static_cast<HapticType>(
        engine::Mathf::RoundToInt(start + (end - start) * static_cast<float>(pulse) / static_cast<float>(count - 1)));
}

}  // namespace

void HapticsManager::Initialise() {
    m_haptics = std::make_unique<HapticsAndroid>();
    m_supported = m_haptics->IsSupported();
}

void HapticsManager::Trigger(HapticType type) {
    Log("Trigger() type: " + std::string(HapticTypeName(type)));
    // The switch is read for each pulse, so turning it off silences a running buzz or burst
    // without stopping its routine.
    if (m_haptics && m_supported && Enabled()) m_haptics->Trigger(type);
}

void HapticsManager::TriggerForDuration(HapticType type, float totalDuration, float burstDuration, float delay,
                                        bool useRealTime, std::function<void()> callback) {
    // A refused request also drops its callback, which is then not called.
    if (m_continuousRoutine.IsValid()) {
        Debugger::Error("Haptics already running and cannot start another one");
        return;
    }
    m_continuousRoutine = StartCoroutine(ContinuousRoutine(type, burstDuration, delay, useRealTime));
    // With a total of 0 or less no stop is scheduled, and the buzz runs until it is stopped or the
    // component is disabled.
    if (totalDuration > 0.0f)
        m_continuousStop = StartCoroutine(StopContinuousAfter(totalDuration, std::move(callback)));
    Log("TriggerWithDuration() and type: " + std::string(HapticTypeName(type)) + " started");
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  bool useRealTime, std::function<void()> onComplete) {
    TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, HapticIntensityDir::Flat, useRealTime,
                 std::move(onComplete));
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete) {
    TriggerBurst(hapticBurstAmount, 0.0f, timeBetweenHapticsBurst, hapticType, intensityDir, useRealTime,
                 std::move(onComplete));
}

// Starting a burst replaces the handle without stopping the older burst, which plays on to its end
// beside the new one.
void HapticsManager::TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst,
                                  HapticType hapticType, HapticIntensityDir intensityDir, bool useRealTime,
                                  std::function<void()> onComplete) {
    // A burst that ends at once (no pulses) leaves an empty handle, so none is running.
    m_burstRoutine =
        StartCoroutine(PlayBurstSequence(++m_newestBurst, hapticBurstAmount, length, timeBetweenHapticsBurst,
                                         hapticType, intensityDir, useRealTime, std::move(onComplete)));
}

void HapticsManager::StopContinuousHaptics() {
    if (!m_continuousRoutine.IsValid()) return;
    StopCoroutine(std::exchange(m_continuousRoutine, {}));
    // This handle can be empty here, either because the buzz has no time limit or because the
    // timed stop itself is the caller.
    StopCoroutine(std::exchange(m_continuousStop, {}));
    Log("Stopping Continuous Haptics");
}

void HapticsManager::StopBurstHaptics() {
    if (!m_burstRoutine.IsValid()) return;
    // A buzz started by a pulse with a length is a separate routine, so it runs on to its own
    // timed stop.
    StopCoroutine(std::exchange(m_burstRoutine, {}));
    Log("Stopping Burst Haptics");
}

void HapticsManager::StopAllContinousHaptics() {
    StopContinuousHaptics();
    StopBurstHaptics();
}

bool HapticsManager::Enabled() const { return ZRCore::SaveData::BucketHaptic::GetHapticEnabled(true); }

void HapticsManager::SetHapticsEnable(bool enableHaptics) {
    // The switch is written and the toggle reported on each call, even when the value is
    // unchanged.
    ZRCore::SaveData::BucketHaptic::SetHapticEnabled(enableHaptics);
    ZRAnalytics::Analytics::PlayerInteractionReport::SendToggled(std::string(ANALYTICS_SYSTEM), enableHaptics);
}

void HapticsManager::Update() {
    // The press comes first: it is the cheap test, and the switch is read only when it matters.
    if (!engine::Input::GetMouseButtonDown(0) || !m_autoTriggerOnUIClicks || !Enabled()) return;
    const engine::ui::EventSystem* eventSystem = engine::ui::EventSystem::current();
    if (eventSystem == nullptr) return;
    const engine::GameObject* selected = eventSystem->currentSelectedGameObject();
    // The selected object must carry a Selectable and lack the excluding tag; a press with nothing
    // selected has already returned.
    if (selected == nullptr || selected->GetComponent<engine::ui::Selectable>() == nullptr ||
        selected->CompareTag(DONT_TRIGGER_HAPTIC_TAG))
        return;
    Log(selected->name());
    if (auto* haptics = ZRCore::Umbrella::Haptics()) haptics->Trigger(HapticType::SELECTION);
}

void HapticsManager::OnDisable() {
    // Stale handles would make TriggerForDuration refuse each new buzz after the component is
    // enabled again.
    m_continuousRoutine = {};
    m_continuousStop = {};
    m_burstRoutine = {};
}

engine::Routine HapticsManager::ContinuousRoutine(HapticType type, float burstDuration, float delay, bool useRealTime) {
    float burstTimer = 0.0f;
    while (true) {
        Trigger(type);
        co_await Wait(HAPTICS_INTERVAL, useRealTime);
        // Counts nominal intervals, not measured time. A burstDuration of 0.15 gives three pulses,
        // as 0.06 and 0.12 fall short and 0.18 does not; a duration of 0 gives one pulse per
        // group.
        burstTimer += HAPTICS_INTERVAL;
        if (burstTimer >= burstDuration) {
            burstTimer = 0.0f;
            co_await Wait(delay, useRealTime);
        }
    }
}

engine::Routine HapticsManager::StopContinuousAfter(float totalDuration, std::function<void()> callback) {
    co_await engine::WaitForSeconds{totalDuration};
    m_continuousStop = {};  // this routine ends here by itself; the stop below must leave it running
    // The buzz is ended before the callback runs, so the callback may start a new one without
    // being refused.
    StopContinuousHaptics();
    if (callback) callback();
}

engine::Routine HapticsManager::PlayBurstSequence(std::uint64_t burst, int hapticBurstAmount, float length,
                                                  float timeBetweenHapticsBurst, HapticType hapticType,
                                                  HapticIntensityDir intensityDir, bool useRealTime,
                                                  std::function<void()> onComplete) {
    // A negative length counts as none. A length of 0.2 with a gap of 0.1 gives steps of 0.3
    // seconds, so the gap is left between the end of one buzz and the next.
    const float stepDelay = timeBetweenHapticsBurst + (length > 0.0f ? length : 0.0f);
    for (int pulse = 0; pulse < hapticBurstAmount; ++pulse) {
        const HapticType type = BurstPulseType(hapticType, intensityDir, pulse, hapticBurstAmount);
        if (length > 0.0f)
            TriggerForDuration(type, length, 0.0f, 0.0f, false, nullptr);
        else
            Trigger(type);
        co_await Wait(stepDelay, useRealTime);
    }
    // An older burst that ends later must not clear the handle of the newer one. Clearing before
    // onComplete lets the callback see the finished burst as no longer running.
    if (burst == m_newestBurst) m_burstRoutine = {};
    if (onComplete) onComplete();
}

engine::Routine HapticsManager::Wait(float seconds, bool useRealTime) {
    if (useRealTime)
        co_await engine::WaitForSecondsRealtime{seconds};
    else
        co_await engine::WaitForSeconds{seconds};
}

}  // namespace ZRHaptics::Haptics
