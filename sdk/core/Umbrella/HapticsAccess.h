#pragma once

#include <functional>

#include "platform/engine/Ref.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Haptics/HapticsManager.h"

namespace ZRCore {

// The haptics part of the facade; it requires its haptics manager.
class Umbrella::HapticsAccess {
public:
    using HapticsManager = ZRHaptics::Haptics::HapticsManager;
    using HapticType = HapticsManager::HapticType;
    using HapticIntensityDir = HapticsManager::HapticIntensityDir;

    explicit HapticsAccess(HapticsManager* hapticsManager);

    void Trigger(HapticType hapticType);
    void TriggerForDuration(HapticType hapticType, float totalDuration, float burstDuration, float delay,
                            bool useRealTime, std::function<void()> callback);
    // Every pulse of the same strength.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType, bool useRealTime,
                      std::function<void()> onComplete);
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    void TriggerBurst(int hapticBurstAmount, float length, float timeBetweenHapticsBurst, HapticType hapticType,
                      HapticIntensityDir intensityDir, bool useRealTime, std::function<void()> onComplete);
    void StopContinousHaptics();
    void StopBurstHaptics();
    void StopAllHaptics();

    [[nodiscard]] bool GetSupported() const;
    [[nodiscard]] bool GetEnabled() const;
    void SetEnabled(bool enabled);
    void SetAutoTriggerOnUIClick(bool enabled);

private:
    engine::Ref<HapticsManager> m_hapticsManager;
};

}  // namespace ZRCore
