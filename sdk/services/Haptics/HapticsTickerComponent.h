#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "sdk/services/Haptics/HapticType.h"

namespace ZRHaptics::Haptics {

// Pulses for a ticker (a counter rolling, a wheel clicking): as often as it is asked, but at most
// once every m_minHapticGap seconds of game time.
class HapticsTickerComponent : public engine::MonoBehaviour {
public:
    // One pulse of m_hapticType through the facade, unless the last one is too recent.
    void PlayTickerHaptics();

    // Template wiring.
    void SetMinHapticGap(float seconds) noexcept { m_minHapticGap = seconds; }
    void SetHapticType(HapticType type) noexcept { m_hapticType = type; }

private:
    float m_minHapticGap = 0.1f;
    HapticType m_hapticType = HapticType::MEDIUM;
    float m_lastHapticTimeMS = 0.0f;  // game time in seconds of the last pulse, despite its name
};

}  // namespace ZRHaptics::Haptics
