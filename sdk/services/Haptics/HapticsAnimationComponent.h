#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "sdk/services/Haptics/HapticType.h"

namespace ZRHaptics::Haptics {

// Lets animation events pulse: each operation is one pulse of its strength through the facade.
class HapticsAnimationComponent : public engine::MonoBehaviour {
public:
    void LightHaptic() { Pulse(HapticType::LIGHT); }
    void MediumHaptic() { Pulse(HapticType::MEDIUM); }
    void HeavyHaptic() { Pulse(HapticType::HEAVY); }

private:
    // Nothing before the late start-up step has made the facade's haptics part.
    static void Pulse(HapticType type);
};

}  // namespace ZRHaptics::Haptics
