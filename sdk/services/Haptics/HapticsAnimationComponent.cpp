/*
 * Forwards animation-event pulses to the facade's haptics part, looked up anew for each pulse.
 */
#include "sdk/services/Haptics/HapticsAnimationComponent.h"

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/HapticsAccess.h"

namespace ZRHaptics::Haptics {

void HapticsAnimationComponent::Pulse(HapticType type) {
    if (auto* haptics = ZRCore::Umbrella::Haptics()) haptics->Trigger(type);
}

}  // namespace ZRHaptics::Haptics
