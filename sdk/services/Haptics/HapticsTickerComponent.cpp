/*
 * Limits ticker pulses to one per minimum gap, dropping calls that come too early rather than
 * queuing them.
 */
#include "sdk/services/Haptics/HapticsTickerComponent.h"

#include "platform/engine/Time.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/HapticsAccess.h"

namespace ZRHaptics::Haptics {

void HapticsTickerComponent::PlayTickerHaptics() {
    const float now = engine::Time::time();
    if (now - m_lastHapticTimeMS < m_minHapticGap) return;
    if (auto* haptics = ZRCore::Umbrella::Haptics()) haptics->Trigger(m_hapticType);
    // The time is stored even when no haptics part exists, but not for dropped calls, so these do
    // not extend the gap.
    m_lastHapticTimeMS = now;
}

}  // namespace ZRHaptics::Haptics
