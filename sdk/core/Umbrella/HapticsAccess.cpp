#include "sdk/core/Umbrella/HapticsAccess.h"

#include <utility>

namespace ZRCore {

Umbrella::HapticsAccess::HapticsAccess(HapticsManager* hapticsManager) : m_hapticsManager(hapticsManager) {}

void Umbrella::HapticsAccess::Trigger(HapticType hapticType) { m_hapticsManager->Trigger(hapticType); }

void Umbrella::HapticsAccess::TriggerForDuration(HapticType hapticType, float totalDuration, float burstDuration,
                                                 float delay, bool useRealTime, std::function<void()> callback) {
    m_hapticsManager->TriggerForDuration(hapticType, totalDuration, burstDuration, delay, useRealTime,
                                         std::move(callback));
}

void Umbrella::HapticsAccess::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                           bool useRealTime, std::function<void()> onComplete) {
    m_hapticsManager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, HapticIntensityDir::Flat,
                                   useRealTime, std::move(onComplete));
}

void Umbrella::HapticsAccess::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                           HapticIntensityDir intensityDir, bool useRealTime,
                                           std::function<void()> onComplete) {
    m_hapticsManager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, intensityDir, useRealTime,
                                   std::move(onComplete));
}

void Umbrella::HapticsAccess::TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst,
                                           HapticType hapticType, HapticIntensityDir intensityDir, bool useRealTime,
                                           std::function<void()> onComplete) {
    m_hapticsManager->TriggerBurst(hapticBurstAmount, length, timeBetweenHapticsBurst, hapticType, intensityDir,
                                   useRealTime, std::move(onComplete));
}

void Umbrella::HapticsAccess::StopContinousHaptics() { m_hapticsManager->StopContinuousHaptics(); }

void Umbrella::HapticsAccess::StopBurstHaptics() { m_hapticsManager->StopBurstHaptics(); }

void Umbrella::HapticsAccess::StopAllHaptics() { m_hapticsManager->StopAllContinousHaptics(); }

bool Umbrella::HapticsAccess::GetSupported() const { return m_hapticsManager->Supported(); }

bool Umbrella::HapticsAccess::GetEnabled() const { return m_hapticsManager->Enabled(); }

void Umbrella::HapticsAccess::SetEnabled(bool enabled) { m_hapticsManager->SetHapticsEnable(enabled); }

void Umbrella::HapticsAccess::SetAutoTriggerOnUIClick(bool enabled) {
    m_hapticsManager->SetAutoTriggerOnUIClicks(enabled);
}

}  // namespace ZRCore
