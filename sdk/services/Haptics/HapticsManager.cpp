#include "sdk/services/Haptics/HapticsManager.h"

namespace ZRHaptics::Haptics {

void HapticsManager::Trigger(HapticType /*type*/) {}

void HapticsManager::TriggerForDuration(HapticType /*type*/, float /*totalDuration*/, float /*burstDuration*/,
                                        float /*delay*/, bool /*useRealTime*/, std::function<void()> /*callback*/) {}

void HapticsManager::TriggerBurst(int /*hapticBurstAmount*/, float /*timeBetweenHapticsBurst*/,
                                  HapticType /*hapticType*/, HapticIntensityDir /*intensityDir*/, bool /*useRealTime*/,
                                  std::function<void()> /*onComplete*/) {}

void HapticsManager::TriggerBurst(int /*hapticBurstAmount*/, float /*length*/, float /*timeBetweenHapticsBurst*/,
                                  HapticType /*hapticType*/, HapticIntensityDir /*intensityDir*/, bool /*useRealTime*/,
                                  std::function<void()> /*onComplete*/) {}

void HapticsManager::StopContinuousHaptics() {}

void HapticsManager::StopBurstHaptics() {}

void HapticsManager::StopAllContinousHaptics() {}

bool HapticsManager::Supported() const { return false; }

bool HapticsManager::Enabled() const { return false; }

void HapticsManager::SetHapticsEnable(bool /*enableHaptics*/) {}

void HapticsManager::SetAutoTriggerOnUIClicks(bool /*enabled*/) {}

}  // namespace ZRHaptics::Haptics
